// What draws the eye when a quest begins or ends.

#include "engine/animation/animator.h"
#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_spawner.h"
#include "game/ui/events/timed_message.h"
#include "game/ui/quests/quest_buttons.h"
#include "game/ui/quests/quest_panel.h"

/// Shows a splash with the reward in the quest panel's place. Time with the window closed does not count.
class QuestCompleteUI : public Component, public IInitializableUI, public IWindowChild {
    void OnInitializeUI() override
    {
        // Only the trigger in OnCompleteQuest uses this, so the Animator has to sit on the same
        // object as this component.
        animator = GetComponent<Animator>();
        openButton = GetComponentInChildren<QuestPanelOpenButton>(Inactive::Include);
        questSpawner->QuestCompleteEvent.Subscribe(this, &QuestCompleteUI::OnCompleteQuest);
    }

    // Takes up a countdown that could not start or finish while the window was closed. An active
    // complete group is the sign that a splash is still owed to the player.
    void WindowChangeState(bool enabled) override
    {
        if (enabled && questCompleteGroup->IsActiveSelf())
            StartHiding();
    }

    void OnCompleteQuest(IQuest& quest)
    {
        rewardText->SetText(RewardText(quest));
        ShowSplash(true);
        animator->SetTrigger("OpenCompleteQuest");
        // A quest that ends while an earlier splash is still up gets the full duration again.
        curCooldown = 0;
        // When the object is inactive, the splash stays set and WindowChangeState starts the
        // countdown on the next opening.
        if (Object().IsActive()) // A quest to build or to sleep ends behind a window.
            StartHiding();
        // Written directly and not through ChangePanelState. While it is false,
        // QuestPanel::OnFrame does not count towards closing the panel.
        openButton->isOpened = false;
    }

    void StartHiding()
    {
        // Two routines running at once would both advance curCooldown and hide the splash too
        // early.
        hiding.Stop();
        hiding = StartRoutine(HideLater());
    }

    Routine HideLater()
    {
        // The count lives in a member, so a restarted routine goes on where the last one stopped:
        // after 0.5 of 2 seconds, 1.5 remain.
        for (; curCooldown < completeGroupDuration; curCooldown += Time::stepLength)
            co_await NextStep();
        ShowSplash(false);
    }

    // The two groups are always switched together, so that one replaces the other.
    void ShowSplash(bool shown) const
    {
        questActiveGroup->SetActive(!shown);
        questCompleteGroup->SetActive(shown);
    }

    Ref<Animator> animator;
    Ref<QuestPanelOpenButton> openButton;
    Ref<QuestSpawner> questSpawner;
    Ref<SceneObject> questActiveGroup, questCompleteGroup;
    Ref<Text> rewardText;
    float completeGroupDuration = 2;
    float curCooldown = 0;
    RoutineHandle hiding;
    FIELDS(questSpawner, questActiveGroup, questCompleteGroup, rewardText, completeGroupDuration, curCooldown)
};

/// Announces a new quest among the important messages.
class NewQuestPanel : public TimedMessage {
    void OnInitializeUI() override
    {
        TimedMessage::OnInitializeUI();
        questSpawner->QuestStartEvent.Subscribe(this, &NewQuestPanel::OnQuestStart);
    }

    void OnQuestStart(IQuest& quest)
    {
        // A quest without an entry clears the name and picture, so those of the previous quest do
        // not linger.
        const QuestUI* entry = questPanel->EntryOf(quest);
        nameText->SetText(entry ? entry->name.Value() : "");
        picture->sprite = entry ? entry->Picture() : Sprite();
        // A quest that is not running still fills in the panel, but is not announced.
        if (quest.IsRunning())
            OnShow();
    }

    Ref<QuestSpawner> questSpawner;
    Ref<QuestPanel> questPanel;
    Ref<Text> nameText;
    Ref<Image> picture;
    MORE_FIELDS(TimedMessage, questSpawner, questPanel, nameText, picture)
};

/// Points a new player to the quest panel, until it has been opened.
class QuestArrow : public Component, public IInitializableUI {
    void OnInitializeUI() override
    {
        // Comes before the early return, so the arrow is hidden even when nothing gets subscribed.
        DeactivateArrow();
        if (Managers::quest->isQuestArrowShowed)
            return;
        openButton->PanelChangeStateEvent.Subscribe(this, &QuestArrow::DisableArrow);
        questSpawner->QuestStartEvent.Subscribe(this, &QuestArrow::ShowArrow);
        questSpawner->QuestCompleteEvent.Subscribe(this, &QuestArrow::DeactivateArrow);
        questSpawner->QuestCancelEvent.Subscribe(this, &QuestArrow::DeactivateArrow);
    }

    void ShowArrow(IQuest& quest)
    {
        Object().SetActive(quest.IsRunning());
        // Read only in OnInitializeUI, so this arrow can still appear for later quests until the
        // panel is opened, while one initialized afterwards stays hidden.
        Managers::quest->isQuestArrowShowed = true;
    }

    void DeactivateArrow() { Object().SetActive(false); }

    void DisableArrow(bool open)
    {
        if (!open)
            return;
        // This runs as a handler of PanelChangeStateEvent, so the event has to allow a handler to
        // remove itself while it is being raised.
        openButton->PanelChangeStateEvent.Unsubscribe(this);
        questSpawner->QuestStartEvent.Unsubscribe(this);
        questSpawner->QuestCompleteEvent.Unsubscribe(this);
        questSpawner->QuestCancelEvent.Unsubscribe(this);
        DeactivateArrow();
    }

    Ref<QuestSpawner> questSpawner;
    Ref<QuestPanelOpenButton> openButton;
    FIELDS(questSpawner, openButton)
};

REGISTER_COMPONENT(QuestCompleteUI, NewQuestPanel, QuestArrow)
