/*
 * Shows a panel whose bar fills over a command's interval each time a followed command executes.
 * It hides when the bar is full or when the brain reports an interruption. Cancelling only raises
 * the undo flag in Input and does not hide the panel itself. Closing the window hides it without
 * emptying the bar, and the remaining fill tells WindowChangeState whether to go on when the
 * window opens.
 */
#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/core/input.h"
#include "game/core/text/locale.h"
#include "game/player/brain/player_brain.h"
#include "game/player/damage_taker.h"
#include "game/player/player_teleporter.h"
#include "game/ui/hud/player_binding.h"
#include "game/ui/windows/bar.h"

/// Shows how far a meal, a drink or a gnawing has got, and cancels it when asked or when the mouse is attacked.
class PausePanel : public PlayerBoundUI, public IWindowChild {
    void OnInitializeUI() override;
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void WindowChangeState(bool enabled) override;
    void Follow(PlayerCommand& command, const Oskren::LocaleString& caption);
    void ShowPausePanel(const Oskren::LocaleString& localeString, float actionInterval);
    void AnimateBar(float startVal);
    void AnimateEnd();
    void Hide();
    void UndoContiniousAction() { Oskren::Input::isUndoPressed = true; }

    Oskren::UI_Bar bar;
    Ref<Text> text;
    Oskren::LocaleString eatString, drinkString, ruinString;
    /// Gnawing can be cancelled too, and the cancel button stands in this panel.
    bool showsRuining = false;
    float timeInterval = 0;
    FIELDS(bar, text, eatString, drinkString, ruinString, showsRuining)
    OPERATIONS(UndoContiniousAction)
};
REGISTER_COMPONENT(PausePanel)

void PausePanel::OnInitializeUI()
{
    PlayerBoundUI::OnInitializeUI();
    // The panel starts hidden with an empty bar, so the first opening of the window finds nothing
    // to continue.
    AnimateEnd();
}

void PausePanel::OnPlayerSpawned(SceneObject& playerGO)
{
    Ref<PlayerBrain> brain;
    Ref<PlayerTeleporter> teleporter;
    Ref<DamageTaker> damageTaker;
    // FindParts fills in all the parts or none, so one missing part leaves the panel without any
    // subscription.
    if (!FindParts(playerGO, "PausePanel brain", brain, teleporter, damageTaker))
        return;
    Follow(*brain->eatCommand, eatString);
    Follow(*brain->drinkCommand, drinkString);
    if (showsRuining)
        Follow(*brain->ruinCommand, ruinString);
    brain->commandInterruptEvent.Subscribe(this, &PausePanel::AnimateEnd);
    // An attack takes the same path as the cancel button.
    damageTaker->TakeAttackDamageEvent.Subscribe(this, &PausePanel::UndoContiniousAction);
}

void PausePanel::Follow(PlayerCommand& command, const Oskren::LocaleString& caption)
{
    // The caption and the interval are copied when the mouse spawns, so a later change to the
    // command's executeInterval does not reach the panel. The caption's text is only asked for
    // when the panel shows.
    command.executeEvent.Subscribe(
        this, [this, caption, seconds = command.executeInterval] { ShowPausePanel(caption, seconds); });
}

void PausePanel::WindowChangeState(bool enabled)
{
    // A fill strictly between 0 and 1 marks an action that was still running when the panel was
    // hidden; at 0 there is none.
    const float fill = bar.CurValue();
    if (!enabled) {
        Hide();
    } else if (fill > 0 && fill < 1) {
        timeInterval *= 1 - fill;
        AnimateBar(fill);
    }
}

void PausePanel::ShowPausePanel(const Oskren::LocaleString& localeString, float actionInterval)
{
    text->SetText(localeString.Value());
    timeInterval = actionInterval;
    AnimateBar(0);
}

void PausePanel::AnimateBar(float startVal)
{
    Object().SetActive(true);
    bar.SetValueInstant(startVal);
    bar.SetValueSlowly(1, std::bind_front(&PausePanel::AnimateEnd, this), timeInterval);
}

void PausePanel::AnimateEnd()
{
    Hide();
    // Emptying the bar is what sets an ended action apart from one merely hidden by Hide.
    bar.SetValueInstant(0);
}

void PausePanel::Hide()
{
    bar.BreakAllActions();
    Object().SetActive(false);
}
