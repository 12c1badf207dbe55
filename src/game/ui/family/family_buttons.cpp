/*
 * Shows and hides the buttons for dealing with the spouse, the baby and the follower. When the
 * player's mouse spawns, a button looks up the parts it needs and subscribes one refresh method to
 * the events that can change its answer. The refresh asks a keeper, the family manager or the
 * family controller whether the action is possible, and shows or hides the button. A press only
 * raises a static flag in `Input`, except for the button that opens a window.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/subscribe_to_all.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/player_child_keeper.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/actions/player_picker.h"
#include "game/player/actions/player_ruiner.h"
#include "game/player/needs/player_eater.h"
#include "game/ui/hud/special_button.h"

using Oskren::Input;

/// Proposes to the wild mouse within reach.
class GetWifeButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        // Needed only for its events, so it stays a local; `wifeKeeper` is a field because
        // `OnCanHaveWife` asks it again on each event.
        Ref<PlayerPicker> picker;
        // A failed search skips the subscription, so these events cannot lead `OnCanHaveWife` to
        // an unset `wifeKeeper`.
        if (FindParts(playerGO, "GetWifeButton", wifeKeeper, picker))
            SubscribeToAll(this, &GetWifeButton::OnCanHaveWife, wifeKeeper->HaveNearWifeEvent, wifeKeeper->GetWifeEvent,
                           picker->PickEvent, picker->DropEvent);
    }

    void OnCanHaveWife() { ShowWhile(wifeKeeper->IsCanGetWife()); }
    void GetWife() { Input::isGetWifePressed = true; }

    Ref<PlayerWifeKeeper> wifeKeeper;
    OPERATIONS(GetWife)
};

/// Gives the spouse the gift in the paws.
class GiveGiftButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerPicker> picker;
        Ref<PlayerFamilyController> famContr;
        if (FindParts(playerGO, "GiveGiftButton", wifeKeeper, picker, famContr))
            SubscribeToAll(this, &GiveGiftButton::CheckGiveGiftState, wifeKeeper->HaveNearWifeEvent,
                           wifeKeeper->GiveGiftEvent, wifeKeeper->FamilySummonEvent, picker->PickEvent,
                           picker->DropEvent, famContr->SummonEvent, famContr->UnsummonEvent);
    }

    void CheckGiveGiftState() { ShowWhile(wifeKeeper->CanGiveGift()); }
    void GiveGift() { Input::isGiveGiftPressed = true; }

    Ref<PlayerWifeKeeper> wifeKeeper;
    OPERATIONS(GiveGift)
};

/// Gives the baby the food in the paws.
class MakeChildEatButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerWifeKeeper> wifeKeeper;
        Ref<PlayerEater> eater;
        Ref<PlayerPicker> picker;
        // Of the four parts only `childKeeper` is kept, for `CheckButtonState`; the other three
        // just supply events.
        if (!FindParts(playerGO, "MakeChildEatButton", wifeKeeper, childKeeper, eater, picker))
            return;
        // The paws are only empty after `EatEvent`, which `NearFoodUpdateEvent` then reports.
        SubscribeToAll(this, &MakeChildEatButton::CheckButtonState, wifeKeeper->GetWifeEvent,
                       wifeKeeper->FamilySummonEvent, childKeeper->MakeChildEvent, childKeeper->NearChildEvent,
                       childKeeper->ChildStartEatEvent, childKeeper->ChildEndEatEvent, eater->EatEvent,
                       eater->NearFoodUpdateEvent, picker->DropEvent, picker->PickEvent);
    }

    void CheckButtonState() { ShowWhile(childKeeper->CanGiveFood()); }
    void GiveFoodToChild() { Input::isGiveFoodPressed = true; }

    Ref<PlayerChildKeeper> childKeeper;
    OPERATIONS(GiveFoodToChild)
};

/// Opens the window for making a child, beside the spouse at home.
class OpenChildWindowButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerChildKeeper> childKeeper;
        if (FindParts(playerGO, "OpenChildWindowButton", wifeKeeper, childKeeper))
            SubscribeToAll(this, &OpenChildWindowButton::UpdateButtonState, wifeKeeper->HaveNearWifeEvent,
                           wifeKeeper->FamilySummonEvent, childKeeper->MakeChildEvent);
    }

    // Before the button is shown it moves to the last place but one among its siblings. With five
    // children under the parent that is index 3; with the button alone, 1 - 2 would be negative,
    // so `max` keeps it at 0.
    void UpdateButtonState()
    {
        const FamilyManager& family = *Managers::family;
        const bool isPossible =
            wifeKeeper->HaveNearWife() && family.haveWife && family.IsFamilyInHole() && !family.haveChild;
        // The last place is left to the gift button, which shows at the same spot.
        if (isPossible)
            Object().SetSiblingIndex(std::max(0, Object().Parent()->ChildCount() - 2));
        // Runs for both answers, so the button also goes away when a condition stops holding; its
        // place among the siblings is then left as it was.
        SetShown(isPossible);
    }

    // Acts at once instead of raising an `Input` flag. The child itself is asked for later, by
    // `GetChildButton` inside the window.
    void OpenWindow()
    {
        makeChildWindow->Open();
        gameWindow->BackClose(false);
    }

    Ref<PlayerWifeKeeper> wifeKeeper;
    // The two windows are listed in `FIELDS` and assigned nowhere in this class; `wifeKeeper` is
    // found at spawn and so is left out of that list.
    Ref<Window> makeChildWindow;
    Ref<Window> gameWindow;
    FIELDS(makeChildWindow, gameWindow)
    OPERATIONS(OpenWindow)
};

/// The base of the buttons that give the follower an order.
class FollowerOrderButton : public SpecialButton {
protected:
    // Call this only after `FindParts` has filled `familyContr`, whose events are used here. A
    // derived button passes its own events as arguments, and they join the three shared ones in a
    // single subscription.
    template <class... Events>
    void RefreshOn(Events&... events)
    {
        SubscribeToAll(this, &FollowerOrderButton::OnUpdateState, familyContr->FollowerChangeStateEvent,
                       familyContr->SummonEvent, familyContr->UnsummonEvent, events...);
    }

    // Filled by the derived class in its `OnPlayerSpawned`; this base has no search of its own.
    Ref<PlayerFamilyController> familyContr;

private:
    // Asked only from `OnUpdateState`, which is subscribed after a successful search, so an
    // override may use `familyContr` without a check.
    virtual bool IsPossible() const = 0;
    void OnUpdateState() { ShowWhile(IsPossible()); }
};

class FamilyEatButton : public FollowerOrderButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        // `familyContr` has to be among the parts searched for here, although only `RefreshOn` and
        // `IsPossible` use it.
        if (Ref<PlayerEater> eater; FindParts(playerGO, "FamilyEatButton", familyContr, eater))
            RefreshOn(eater->NearFoodUpdateEvent);
    }

    bool IsPossible() const override { return familyContr->CanMakeEat(); }
    void MakeEat() { Input::isMakeEatPressed = true; }
    OPERATIONS(MakeEat)
};

class FamilyDrinkButton : public FollowerOrderButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        // `DrinkAbilityEvent` belongs to `familyContr` itself, so it can be named only once the
        // search has succeeded.
        if (Ref<PlayerEater> eater; FindParts(playerGO, "FamilyDrinkButton", familyContr, eater))
            RefreshOn(eater->NearWaterEvent, familyContr->DrinkAbilityEvent);
    }

    bool IsPossible() const override { return familyContr->CanMakeDrink(); }
    void MakeDrink() { Input::isMakeDrinkPressed = true; }
    OPERATIONS(MakeDrink)
};

class FamilyRuinButton : public FollowerOrderButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (Ref<PlayerRuiner> ruiner; FindParts(playerGO, "FamilyRuinButton", familyContr, ruiner))
            RefreshOn(ruiner->NearRuinItemEvent);
    }

    bool IsPossible() const override { return familyContr->CanMakeRuin(); }
    void MakeRuin() { Input::isMakeRuinPressed = true; }
    OPERATIONS(MakeRuin)
};

// `FollowerOrderButton` is absent because its pure virtual `IsPossible` makes it impossible to
// create on its own.
REGISTER_COMPONENT(GetWifeButton, GiveGiftButton, MakeChildEatButton, OpenChildWindowButton, FamilyEatButton,
                   FamilyDrinkButton, FamilyRuinButton)
