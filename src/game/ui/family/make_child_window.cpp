/*
 * Runs the window in which the player decides on a child: a panel lists the conditions, and a
 * button follows whether they allow it. The press only raises an `Input` flag and leaves the
 * window; no child is made here.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/subscribe_to_all.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/player_child_keeper.h"
#include "game/family/player_wife_keeper.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/building/condition_panel.h"
#include "game/ui/hud/player_binding.h"
#include "game/ui/windows/window_buttons.h"

/// Lists what it takes to have a child.
class MakeChildPanel : public ConditionPanel, public IWindowChild {
    void WindowChangeState(bool enabled) override
    {
        // The list is built anew at each opening, so it shows the conditions as they are then;
        // closing leaves it alone.
        if (enabled)
            ShowConditions(Managers::family->makeChildConditions);
    }
};

/// Asks for a child and goes back to the game; it can be pressed only while that would succeed.
class GetChildButton : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerWifeKeeper> wifeKeeper;
        if (FindParts(playerGO, "GetChildButton", wifeKeeper, childKeeper))
            SubscribeToAll(this, &GetChildButton::UpdateButtonState, wifeKeeper->HaveNearWifeEvent,
                           wifeKeeper->GetWifeEvent, wifeKeeper->FamilySummonEvent, childKeeper->MakeChildEvent);
    }

    void OnEnable() override { UpdateButtonState(); }
    // `OnEnable` can come before the player has spawned. An unset `childKeeper` then counts as a
    // no, and the button cannot be pressed.
    void UpdateButtonState() { myButton->interactable = childKeeper && childKeeper->CanMakeChild(); }

    void MakeChild()
    {
        PlayClick(UISound);
        Oskren::Input::isMakeChildPressed = true;
        // Leaves by way of the cancel button, so both ways out lead to the same window.
        cancelButton->ChangeWindow();
    }

    Ref<BackgroundSound> UISound;
    Ref<Button> myButton;
    Ref<WindowChangeButton> cancelButton;
    Ref<PlayerChildKeeper> childKeeper;
    FIELDS(UISound, myButton, cancelButton)
    OPERATIONS(MakeChild)
};

REGISTER_COMPONENT(MakeChildPanel, GetChildButton)
