// The buttons that are always under the right thumb. Each only sets a flag, which the brain reads on its next frame.

#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/core/input.h"
#include "game/core/text/locale_text.h"
#include "game/player/actions/player_picker.h"
#include "game/player/brain/player_brain.h"
#include "game/player/brain/player_commands.h"
#include "game/player/motion/player_move.h"
#include "game/player/needs/player_eater.h"
#include "game/ui/hud/player_binding.h"

using Oskren::Input;

/// Jumps.
class JumpButton : public Component {
    void Jump() { Input::isJumpPressed = true; }
    OPERATIONS(Jump)
};

/// A button that cannot be pressed while the mouse does something that could be cancelled.
class LockableButton : public PlayerBoundUI {
protected:
    void OnInitializeUI() override
    {
        button = GetComponentInChildren<Button>(Inactive::Include);
        PlayerBoundUI::OnInitializeUI();
    }

    void FollowCommands()
    {
        brain->commandExecuteEvent.Subscribe(this, [this](const PlayerCommand& command) {
            if (command.IsExecuting() && command.IsUndoable())
                SetLocked(true);
        });
        brain->commandInterruptEvent.Subscribe(this, [this] { SetLocked(false); });
    }

    virtual void OnChangeState() { button->interactable = !isCommandExecuting && IsPossible(); }

    Ref<Button> button;
    Ref<PlayerBrain> brain;

private:
    virtual bool IsPossible() const { return true; }

    void SetLocked(bool isLocked)
    {
        isCommandExecuting = isLocked;
        OnChangeState();
    }

    bool isCommandExecuting = false;
};

/// Bites for as long as it is held.
class AttackButton : public LockableButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (FindParts(playerGO, "AttackButton pb", brain))
            FollowCommands();
    }

    // The flag outlives the scene, whose end a finger may never get to report.
    void OnDisable() override { Attack(false); }
    void Attack(bool state) { Input::isAttackPressed = state; }
    OPERATIONS(Attack)
};

/// Picks up what is near, or drops or stores what is carried.
class PickDropButton : public LockableButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerMove> move;
        if (!FindParts(playerGO, "PickDropButton picker", picker, brain, move))
            return;
        buttonImage = button->GetComponent<Image>();
        picker->NearItemsUpdateEvent.Subscribe(this, &PickDropButton::OnChangeState);
        picker->InclineChangeStateEvent.Subscribe(this, &PickDropButton::OnChangeState);
        FollowCommands();
        OnChangeState();
    }

    void OnChangeState() override
    {
        buttonImage->sprite = picker->IsItemPicked() ? dropSprite : pickSprite;
        caption->Show(picker->IsItemPicked() ? dropString : pickString);
        LockableButton::OnChangeState();
    }

    bool IsPossible() const override { return picker->CanDrop() || picker->CanPick(); }
    void PickDrop() { Input::isPickDropPressed = true; }

    Sprite pickSprite, dropSprite;
    Oskren::LocaleString pickString, dropString;
    Ref<LocaleText> caption;
    Ref<Image> buttonImage;
    Ref<PlayerPicker> picker;
    FIELDS(pickSprite, dropSprite, pickString, dropString, caption)
    OPERATIONS(PickDrop)
};

/// Eats what is in the paws, on the ground or in a heap.
class EatButton : public LockableButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "EatButton", eater, picker, brain))
            return;
        eater->NearFoodUpdateEvent.Subscribe(this, &EatButton::OnChangeState);
        picker->NearItemsUpdateEvent.Subscribe(this, &EatButton::OnChangeState);
        FollowCommands();
        OnChangeState();
    }

    bool IsPossible() const override
    {
        return eater->IsFoodPicked() || (!picker->IsItemPicked() && (eater->HaveNearFood() || eater->HaveNearHeaps()));
    }

    void Eat() { Input::isEatPressed = true; }

    Ref<PlayerEater> eater;
    Ref<PlayerPicker> picker;
    OPERATIONS(Eat)
};

/// Offers the way out of an action that takes a while. What it shows hides with the panel that it stands in.
class CancelButton : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (FindParts(playerGO, "CancelButton pb", brain))
            brain->commandExecuteEvent.Subscribe(this, &CancelButton::OnContiniousCommand);
    }

    void OnContiniousCommand(const PlayerCommand& command)
    {
        if (command.IsExecuting() && !dynamic_cast<const PlayerAttackCommand*>(&command))
            button->SetActive(true);
    }

    Ref<SceneObject> button;
    Ref<PlayerBrain> brain;
    FIELDS(button)
};

REGISTER_COMPONENT(JumpButton, AttackButton, PickDropButton, EatButton, CancelButton)
