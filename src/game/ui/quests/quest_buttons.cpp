/*
 * Runs the quest panel's buttons around one piece of shared state, the open button's isOpened.
 * ChangePanelState flips it, plays the matching animation and raises PanelChangeStateEvent, by
 * which the close button appears as the open button goes. The quest spawner's events decide
 * whether the open button can be pressed and whether it blinks.
 */
#include "game/ui/quests/quest_buttons.h"

#include "engine/animation/animator.h"
#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/core/input.h"
#include "game/quests/quest_spawner.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/quests/quest_panel.h"

void QuestPanelOpenButton::OnInitializeUI()
{
    myButton = GetComponentInChildren<Button>(Inactive::Include);
    ChangeButtonState(false);
    questSpawner->BindToQuest(this, &QuestPanelOpenButton::OnStartQuest);
    questSpawner->QuestCancelEvent.Subscribe(this, &QuestPanelOpenButton::OnQuestCancel);
    questSpawner->QuestCompleteEvent.Subscribe(this, &QuestPanelOpenButton::OnQuestComplete);
}

void QuestPanelOpenButton::ChangePanelState()
{
    PlayClick(UISound);
    // Flipped first, since everything below reads the new state. From closed with a chain, it
    // becomes true, "OpenQC" is triggered, the blinking stops, this button is hidden and the event
    // carries true.
    isOpened = !isOpened;
    if (questPanel->IsHaveQC())
        animator->SetTrigger(isOpened ? "OpenQC" : "CloseQC");
    else
        animator->SetTrigger(isOpened ? "OpenQuest" : "CloseQuest");
    if (isOpened)
        ButtonBlink(false);
    Object().SetActive(!isOpened);
    PanelChangeStateEvent.Raise(isOpened);
}

void QuestPanelOpenButton::ChangeButtonState(bool enabled)
{
    // Both buttons are kept in step, so that neither takes clicks while the other refuses them.
    myButton->interactable = enabled;
    fakeButton->interactable = enabled;
}

void QuestPanelOpenButton::ButtonBlink(bool enabled)
{
    signalImage->Object().SetActive(enabled);
}

void QuestPanelOpenButton::OnStartQuest(IQuest& quest)
{
    // The button is enabled and blinks only for a quest that is running; one that is not yet
    // running leaves it disabled and still.
    ChangeButtonState(quest.IsRunning());
    ButtonBlink(quest.IsRunning());
}

void QuestPanelOpenButton::OnQuestCancel()
{
    // ChangePanelState is a toggle, so without this test a cancelled quest would open a closed
    // panel.
    if (isOpened)
        ChangePanelState();
    ChangeButtonState(false);
}

void QuestPanelOpenButton::OnQuestComplete()
{
    PanelChangeStateEvent.Raise(false);
    Object().SetActive(true);
    ChangeButtonState(false);
    ButtonBlink(false);
}

/// Takes the open button's place while the panel is open.
class QuestPanelCloseButton : public Component, public IInitializableUI {
    void OnInitializeUI() override
    {
        openButton->PanelChangeStateEvent.Subscribe(this, [this](bool open) { Object().SetActive(open); });
        // The event tells only of changes, so the first state is read directly. The subscription
        // must work while this object is inactive, as the event is what shows it again.
        Object().SetActive(openButton->isOpened);
    }

    // Goes through the open button's toggle, so both directions share one state and one order of
    // steps.
    void ClosePanel() { openButton->ChangePanelState(); }

    Ref<QuestPanelOpenButton> openButton;
    FIELDS(openButton)
    OPERATIONS(ClosePanel)
};

/// Gives the quest up for another.
class QuestCancelButton : public Component {
    void CancelQuest()
    {
        // Only raises an input flag and ends nothing itself. The open button reacts later, to the
        // spawner's QuestCancelEvent.
        Oskren::Input::IsQuestCancelPressed = true;
        PlayClick(UISound);
    }

    Ref<BackgroundSound> UISound;
    FIELDS(UISound)
    OPERATIONS(CancelQuest)
};

/// Opens the current quest's pages of help.
class QuestHelpButton : public Component {
    void OpenQuestHelp()
    {
        PlayClick(UISound);
        // The quest is tested before its interface is dereferenced. A quest with no pages still
        // gives the click sound but opens nothing.
        if (questPanel->IsHaveQuest() && !questPanel->CurQuestUI()->IUCList.empty())
            iucPanel->OpenPanel(questPanel->CurQuestUI()->IUCList);
    }

    Ref<BackgroundSound> UISound;
    Ref<QuestPanel> questPanel;
    Ref<IUCPanel> iucPanel;
    FIELDS(UISound, questPanel, iucPanel)
    OPERATIONS(OpenQuestHelp)
};

/// Marks the chain's card. Chains have no help of their own.
class QCHelpButton : public Component {
    Ref<QuestPanel> questPanel;
    Ref<IUCPanel> iucPanel;
    FIELDS(questPanel, iucPanel)
};

REGISTER_COMPONENT(QuestPanelOpenButton, QuestPanelCloseButton, QuestCancelButton, QuestHelpButton, QCHelpButton)
