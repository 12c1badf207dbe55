/*
 * Shows the buttons that call the spouse or the child out, send the follower home or move the
 * whole home. Once the mouse has spawned, a button finds its parts, subscribes to the events that
 * can change its answer, and then asks the family controller or the wife keeper whether to be
 * visible. A press only raises an `Input` flag.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/subscribe_to_all.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_teleporter.h"
#include "game/ui/hud/player_binding.h"

using Oskren::Input;

/// Calls the spouse out for a walk.
class SummonWifeButton : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerTeleporter> teleporter;
        Ref<PlayerWifeKeeper> wifeKeeper;
        if (!FindParts(playerGO, "SummonWifeButton", famContr, teleporter, wifeKeeper))
            return;
        SubscribeToAll(this, &SummonWifeButton::UpdateState, famContr->SummonEvent, famContr->UnsummonEvent,
                       wifeKeeper->GetWifeEvent, teleporter->ChangeLocationEvent);
        // The events report only changes, so the state at spawn is drawn by hand, once `famContr`
        // is known.
        UpdateState();
    }

    // The button switches off its own object, so coming back relies on the events still calling
    // this while it is inactive.
    void UpdateState() { Object().SetActive(famContr->CanSummonWife()); }
    void SummonWife() { Input::isSummonWifePressed = true; }

    Ref<PlayerFamilyController> famContr;
    OPERATIONS(SummonWife)
};

/// Calls the child out for a walk.
class SummonChildButton : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerTeleporter> teleporter;
        if (!FindParts(playerGO, "SummonChildButton", famContr, teleporter))
            return;
        // Growing up or leaving changes the answer too, and those events belong to the family
        // manager, not to a part of the player.
        auto& growth = Managers::family->childLevelingData;
        SubscribeToAll(this, &SummonChildButton::UpdateState, famContr->SummonEvent, famContr->UnsummonEvent,
                       teleporter->ChangeLocationEvent, growth.StageUpEvent, growth.ReleaseEvent);
        UpdateState();
    }

    void UpdateState() { Object().SetActive(famContr->CanSummonChild()); }
    void SummonChild() { Input::isSummonChildPressed = true; }

    Ref<PlayerFamilyController> famContr;
    OPERATIONS(SummonChild)
};

/// Sends the follower home.
class UnsummonButton : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (Ref<PlayerDamageTaker> damageTaker; FindParts(playerGO, "UnsummonButton", famContr, damageTaker))
            SubscribeToAll(this, &UnsummonButton::UpdateState, famContr->SummonEvent, famContr->UnsummonEvent);
    }

    void UpdateState() { Object().SetActive(famContr->CanUnsummon()); }
    void Unsummon() { Input::isUnsummonPressed = true; }

    Ref<PlayerFamilyController> famContr;
    OPERATIONS(Unsummon)
};

/// Moves the family's home to the player's side.
class SummonFamilyButton : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerTeleporter> teleporter;
        if (!FindParts(playerGO, "SummonFamilyButton", teleporter, wifeKeeper))
            return;
        teleporter->ChangeLocationEvent.Subscribe(this, &SummonFamilyButton::OnChangeLocation);
        // Hides at once without asking the keeper, since the home has just been moved here; the
        // next change of location asks again.
        wifeKeeper->FamilySummonEvent.Subscribe(this, [this] { Object().Child(0).SetActive(false); });
        OnChangeLocation();
    }

    // Switches the first child object and leaves its own active, so the button's object must have
    // at least one child.
    void OnChangeLocation() { Object().Child(0).SetActive(wifeKeeper->CanSummonFamilyInHole()); }
    void SummonFamily() { Input::isSummonFamilyPressed = true; }

    Ref<PlayerWifeKeeper> wifeKeeper;
    OPERATIONS(SummonFamily)
};

REGISTER_COMPONENT(SummonWifeButton, SummonChildButton, UnsummonButton, SummonFamilyButton)
