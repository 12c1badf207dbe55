#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

class Animator;
class DamageTaker;
class Food;
class NavAgent;
class RuinItem;
class Water;

NAMED_FLAGS(FollowerState, DISABLED = 0, FOLLOWING = 1, IDLE = 2, PURSUIT = 4, ATTACK = 8, EATING = 16, RUINING = 32,
            DRINKING = 64, CALLING = 128)

/// A member of the family out on a walk with the player. It follows, potters about, joins fights and takes orders.
/// Each state is one routine, which the next change of state stops.
class FamilyFollower : public Component {
public:
    /// Not raised by a dismissal.
    Event<> FollowerChangeStateEvent;
    Event<DamageTaker&> KillEvent;
    Event<DamageTaker&> HitEvent;
    Event<> DrinkAbilityEvent;

    FollowerState State() const { return cur_state; }
    bool IsItemPicked() const { return isItemPicked; }

    bool CanSummon() const { return cur_state == FollowerState::DISABLED; }
    /// Fails where there is no walkable ground near the player.
    bool TrySummon();
    /// Whatever it was eating or gnawing is left whole.
    void Unsummon();

    bool CanEat() const { return TakesOrders(); }
    bool TryEat(Food* food);
    bool CanDrink() const { return TakesOrders() && drinkAbilityCooldown >= drinkAbilityInterval; }
    bool TryDrink(Water* water, Vec3 pos);
    bool CanRuin() const { return TakesOrders(); }
    bool TryRuin(RuinItem* item);
    bool CanCall() const { return TakesOrders(); }
    bool TryCall(std::function<void()> endAction);

    virtual float SpawnScale() const { return _spawnScale; }
    virtual float Speed() const { return followSpeed; }
    virtual float AttackDamage() const { return WithSkin(_attackDamage); }
    virtual float AttackInterval() const { return _attackInterval; }

protected:
    void OnStart() override;
    void OnFrame() override;

    virtual void OnEnemyKill(DamageTaker& /*enemyDT*/) {}
    virtual void OnFoodEated(Food& /*food*/) {}
    virtual void OnWatedDrinked(Water& /*water*/) {}
    virtual void OnItemRuined(RuinItem& /*item*/) {}

    /// What is left of a blow in the skin that the family wears.
    static float WithSkin(float damage);
    /// With the boosts that speed the whole family up on the forest side.
    float BoostedSpeed() const;

    Ref<SceneObject> scaleObj;

private:
    /// The seconds between two wake-ups of a state's routine.
    static constexpr float tick = 0.1f;

    void OnPlayerSpawned(SceneObject& player);
    bool TakesOrders() const { return HasAny(cur_state, canActionMask); }
    void ChangeState(FollowerState next_state, Routine routine);
    void Follow() { ChangeState(FollowerState::FOLLOWING, Following()); }
    void StopStateRoutine();
    Routine Scaling(bool isGrowing);

    // Walking: family_follower.cpp
    Routine Following();
    Routine Idle(Vec3 prevPlayerPos);
    Routine WalkTo(std::function<Vec3()> target, float stoppingDist);
    Routine JumpLink();
    Routine StopAndFace(Vec3 target);
    void SetGait(float speed, float stoppingDist);
    void HeadFor(Vec3 target);
    bool IsReachDestination() const;
    void ShowPace();
    void Face(Vec3 target);
    Vec3 NextIdlePos() const;
    Vec3 followPos() const { return followTransform->Position(); }
    Vec3 PlayerPos() const { return _playerTransform->Position(); }

    // Fights: follower_fights.cpp
    void OnPlayerHitEnemy(DamageTaker& target);
    Routine Pursuit();
    Routine Attack();
    Routine FacingTarget();
    void AttackTarget();
    void CreditKill();
    bool IsTargetAlive() const;
    bool IsTargetInReach() const;

    // Orders: follower_orders.cpp
    Routine Eating();
    Routine Drinking(Ref<Water> targetWater, Vec3 drinkPos);
    Routine Ruining();
    Routine Calling();
    void OnFoodGone();
    Ref<Food> LetGoOfFood();
    void AbandonOrder(FollowerState order);

    Ref<SceneObject> meshObj;
    Ref<NavAgent> navAgent;
    NavPath curPath;
    Ref<Animator> animator;
    Ref<SceneObject> _playerTransform;
    FollowerState cur_state = FollowerState::DISABLED;
    RoutineHandle stateRoutine;
    RoutineHandle scaling;
    float _spawnScale = 1;
    Ref<SceneObject> UnspawnParent;
    Ref<SceneObject> SpawnParent;

    float followSampleRadius = 5;
    float followSpeed = 10;
    float followStoppingDist = 0;
    Ref<SceneObject> followTransform;
    /// The seconds that a jump over a link takes.
    float jumpSpeed = 0.5f;

    float idleMinRadius = 0.5f;
    float idleMaxRadius = 5;
    float minStayTime = 0;
    float maxStayTime = 5;
    float idleSpeed = 3;
    float idleStoppingDist = 0;

    /// A fight is given up this long after the player's last bite.
    float attackingStateTime = 5;
    float attackingStateCooldown = 0;
    /// Beyond the enemy's own radius.
    float attackRange = 1;
    float _attackDamage = 5;
    float _attackInterval = 1;
    float attackCooldown = 0;
    std::vector<std::string> attackTriggersNames{"Attack"};
    Ref<DamageTaker> targetDT;
    float attackingStopDist = 0;
    bool isKillCredited = false;
    RoutineHandle facing;

    FollowerState canActionMask =
        FollowerState::FOLLOWING | FollowerState::IDLE | FollowerState::PURSUIT | FollowerState::ATTACK;
    Ref<SceneObject> slotToPick;
    float eatInterval = 2;
    Ref<Food> targetFood;
    Vec3 foodPlace{0};
    bool isItemPicked = false;
    float drinkInterval = 2;
    float drinkAbilityInterval = 15;
    float drinkAbilityCooldown = 0;
    float ruinInterval = 2;
    float ruinStopDist = 2;
    Ref<RuinItem> targetRuinItem;
    RoutineHandle gnawing;
    float callingStopDist = 1.5f;
    std::function<void()> callEndAction;

    FIELDS(meshObj, cur_state, _spawnScale, scaleObj, followSampleRadius, followSpeed, followStoppingDist, jumpSpeed,
           idleMinRadius, idleMaxRadius, minStayTime, maxStayTime, idleSpeed, idleStoppingDist, attackingStateTime,
           attackRange, _attackDamage, _attackInterval, attackTriggersNames, slotToPick, eatInterval, canActionMask,
           drinkInterval, drinkAbilityInterval, ruinInterval, ruinStopDist, callingStopDist)
};
