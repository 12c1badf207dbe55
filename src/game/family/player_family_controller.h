#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"

class ChildFollower;
class DamageTaker;
class FamilyFollower;
class Food;
class PlayerEater;
class PlayerRuiner;
class WifeFollower;

/// Marks the place beside the player that a follower heads for.
class FamilyFollowPos : public Component {};

/// Calls the spouse or the child out for a walk, one at a time, gives it orders, and passes on what it does.
class PlayerFamilyController : public Component {
public:
    Event<> FollowerChangeStateEvent;
    Event<> FollowerAddLoveEvent;
    Event<DamageTaker&> FollowerKillEnemyEvent;
    /// With the food that the follower has set off to eat.
    Event<Food&> FollowerEatEvent;
    Event<DamageTaker&> FollowerHitEnemyEvent;
    Event<> SummonEvent;
    Event<> UnsummonEvent;
    /// A follower is ready for another drink.
    Event<> DrinkAbilityEvent;

    bool isWifeSummoned() const;
    bool isChildSummoned() const;

    bool CanSummonWife() const;
    bool TrySummonWife();
    bool CanSummonChild() const;
    bool TrySummonChild();
    bool CanUnsummon() const;
    void Unsummon();

    bool CanMakeEat() const;
    void TryMakeEat();
    bool CanMakeDrink() const;
    bool TryMakeDrink();
    bool CanMakeRuin() const;
    bool TryMakeRuin();
    bool CanCall() const;
    /// The follower comes to the player, and then `endAction` runs.
    bool TryCall(std::function<void()> endAction);

private:
    void Init();
    void FindFollowers();
    void Relay(FamilyFollower& follower);
    void OnWifeAddLove(float amount);
    void OnChildAddLove(float amount);
    void OnChildStageUp();
    void OnChangeLocation(LocationType previous, LocationType next);
    void OnChangeScene() { Unsummon(); }
    void OnChildRelease() { Unsummon(); }
    void OnDeath();

    bool CanSummon(const FamilyFollower* follower) const;
    bool TrySummon(FamilyFollower& follower);

    // A scene without a family has no followers.
    Ref<WifeFollower> wifeFollower;
    Ref<ChildFollower> childFollower;
    Ref<FamilyFollower> curFollower;
    Ref<PlayerEater> eater;
    Ref<PlayerRuiner> ruiner;
    LocationType outsideMask = Locations::outside;
    // Who was out when the player went into a burrow, and will come out again with it.
    bool tempChildSummonState = false;
    bool tempWifeSummonState = false;
    Ref<SceneObject> drinkPos;

    FIELDS(curFollower, outsideMask, drinkPos)
    OPERATIONS(Init)
};
