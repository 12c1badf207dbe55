/*
 * Drives a family member that walks with the player. TrySummon puts it beside the player and
 * starts it following, and Unsummon shrinks it away. In between, one state routine runs at a time:
 * Following hands over to Idle on arrival, and Idle goes back to following when the player moves.
 * Growing and shrinking run in a routine of their own, so a change of state does not cut them
 * short.
 */
#include "game/family/followers/family_follower.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/random.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/family/player_family_controller.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/nest_boost.h"
#include "game/wildlife/walking.h"
#include "game/world/spawning/scaling.h"

void FamilyFollower::OnStart()
{
    // Both parents are noted before the first summons, since the object is later moved back and
    // forth between them.
    UnspawnParent = Object().Parent();
    SpawnParent = UnspawnParent->Parent();
    navAgent = GetComponent<NavAgent>();
    animator = GetComponent<Animator>();
    Managers::player->BindToPlayer(this, &FamilyFollower::OnPlayerSpawned);
}

void FamilyFollower::OnPlayerSpawned(SceneObject& player)
{
    _playerTransform = player;
    followTransform = player.GetComponentInChildren<FamilyFollowPos>()->Object();
    if (const auto playerDD = player.GetComponent<PlayerDamageDealer>())
        playerDD->HitEnemyEvent.Subscribe(this, &FamilyFollower::OnPlayerHitEnemy);
    else
        Log::Error("Null ref: FamilyFollower");
}

void FamilyFollower::OnFrame()
{
    if (attackCooldown < AttackInterval())
        attackCooldown += Time::Delta();
    if (drinkAbilityCooldown < drinkAbilityInterval) {
        // The event is raised only on the frame in which the count reaches the interval, because
        // the outer test then fails until the count is set back.
        drinkAbilityCooldown += Time::Delta();
        if (drinkAbilityCooldown >= drinkAbilityInterval)
            DrinkAbilityEvent.Raise();
    }
}

float FamilyFollower::WithSkin(float damage)
{
    // With a reduction of 0.25, damage of 8 becomes 6.
    return Managers::skin->IsWorn(SkinType::Ghost) ? damage * (1 - Managers::skin->ghost_damageReduce) : damage;
}

float FamilyFollower::BoostedSpeed() const
{
    // The boost counts only in the forest: a speed of 4 with a boost of 0.5 gives 6 there and 4 in
    // the house.
    return followSpeed + followSpeed * (Managers::player->IsPlayerInForest() ? FamilySpeedBoost() : 0);
}

bool FamilyFollower::TrySummon()
{
    if (!CanSummon())
        return false;
    // The place is sought before anything is changed, so a failed summons leaves the follower as
    // it was.
    const std::optional<Vec3> place = Navigation::NearestPoint(followPos(), followSampleRadius);
    if (!place)
        return false;
    // It may still be shrinking somewhere else, even half way across a link.
    navAgent->SetEnabled(false);
    Object().SetParent(SpawnParent);
    Object().SetPosition(*place);
    Face(*place + _playerTransform->Forward());
    navAgent->SetEnabled(true);
    Follow();
    // A shrinking routine left running would end by disabling the agent and moving the object back
    // under the other parent.
    scaling.Stop();
    scaling = StartRoutine(Scaling(true));
    return true;
}

void FamilyFollower::Unsummon()
{
    if (cur_state == FollowerState::DISABLED)
        return;
    StopStateRoutine();
    // The state is already DISABLED when AbandonOrder runs, and the old state is passed to it as
    // the argument.
    AbandonOrder(std::exchange(cur_state, FollowerState::DISABLED));
    navAgent->ResetPath();
    scaling.Stop();
    scaling = StartRoutine(Scaling(false));
}

Routine FamilyFollower::Scaling(bool isGrowing)
{
    constexpr float duration = 0.3f;
    scaleObj->SetLocalScale(isGrowing ? 0 : SpawnScale());
    meshObj->SetActive(true);
    Routine change = ScaleGradually(scaleObj, isGrowing ? SpawnScale() : 0, duration);
    co_await change;
    // The agent and the parent are given up only after the shrinking, so the follower fades out
    // where it stood.
    if (!isGrowing) {
        navAgent->SetEnabled(false);
        Object().SetParent(UnspawnParent);
    }
    meshObj->SetActive(isGrowing);
    // Puts back the full size even after shrinking; by then the mesh is hidden.
    scaleObj->SetLocalScale(SpawnScale());
}

void FamilyFollower::ChangeState(FollowerState next_state, Routine routine)
{
    StopStateRoutine();
    cur_state = next_state;
    // A routine that is done before its first wait has already started the next state's.
    if (const RoutineHandle started = StartRoutine(std::move(routine)))
        stateRoutine = started;
    FollowerChangeStateEvent.Raise();
}

void FamilyFollower::StopStateRoutine()
{
    stateRoutine.Stop();
    facing.Stop();
    // A routine can be stopped half way, before it clears its own pose, so all of them are cleared
    // here.
    for (const char* pose : {"isFalling", "isEating", "isDrinking", "isRuining"})
        animator->SetBool(pose, false);
}

Routine FamilyFollower::Following()
{
    Routine walk = WalkTo([this] { return followPos(); }, followStoppingDist);
    co_await walk;
    ChangeState(FollowerState::IDLE, Idle(PlayerPos()));
}

Routine FamilyFollower::Idle(Vec3 prevPlayerPos)
{
    constexpr float leastMove = 0.00001f;
    SetGait(idleSpeed, idleStoppingDist);
    navAgent->ResetPath();
    animator->SetFloat("speed", 0);
    // With both at zero and the path just reset, the first pass goes straight to choosing a place.
    float stayTimer = 0;
    float stayTime = 0;
    co_await Seconds(tick);
    // Compared with the place where the player stood when idling began, not with the last tick, so
    // slow drift adds up and ends the idling too.
    while (Distance(PlayerPos(), prevPlayerPos) < leastMove) {
        if (navAgent->IsOnLink()) {
            Routine jump = JumpLink();
            co_await jump;
        } else if (stayTimer < stayTime) {
            // The time runs from setting off, not from arrival. A new place is chosen only when
            // the time is over and the walk has ended.
            stayTimer += tick;
        } else if (IsReachDestination()) {
            stayTimer = 0;
            stayTime = Random::Range(minStayTime, maxStayTime);
            HeadFor(NextIdlePos());
        }
        ShowPace();
        co_await Seconds(tick);
    }
    Follow();
}

Vec3 FamilyFollower::NextIdlePos() const
{
    const float radius = Random::Range(idleMinRadius, idleMaxRadius);
    const Vec3 direction = AngleAxis(Random::Range(0.0f, 360.0f), worldUp) * worldForward;
    // The search reaches twice as far as the chosen distance: a point 3 away from the player is
    // looked for within 6.
    if (const std::optional<Vec3> place = Navigation::NearestPoint(PlayerPos() + direction * radius, 2 * radius))
        return *place;
    Log::Info("NextIdlePos: can't hit navmesh");
    return PlayerPos();
}

/// Ends on arrival, and also when the target is out of reach.
Routine FamilyFollower::WalkTo(std::function<Vec3()> target, float stoppingDist)
{
    SetGait(Speed(), stoppingDist);
    while (true) {
        if (navAgent->IsOnLink()) {
            Routine jump = JumpLink();
            co_await jump;
        } else {
            // The target is asked for again at each tick, so a moving player is followed.
            HeadFor(target());
            // A missing or incomplete path also counts as reached, so the walk is tried once more
            // towards the nearest walkable point before it is given up.
            const auto ground =
                IsReachDestination() ? Navigation::NearestPoint(target(), followSampleRadius) : std::nullopt;
            if (ground)
                HeadFor(*ground);
            if (IsReachDestination())
                co_return;
        }
        ShowPace();
        co_await Seconds(tick);
    }
}

Routine FamilyFollower::JumpLink()
{
    animator->SetBool("isFalling", true);
    animator->SetFloat("vertSpeed", 1);
    Routine flight = TraverseNavLinkParabola(navAgent, linkJumpHeight, jumpSpeed);
    co_await flight;
    animator->SetFloat("vertSpeed", 0);
    animator->SetBool("isFalling", false);
    // The link is completed only after the flight, since until then IsOnLink keeps the callers
    // from setting a new path.
    navAgent->CompleteLink();
}

Routine FamilyFollower::StopAndFace(Vec3 target)
{
    Routine braking = ResetMove(navAgent, animator);
    co_await braking;
    Face(target);
}

void FamilyFollower::SetGait(float speed, float stoppingDist)
{
    SetPace(*navAgent, speed);
    navAgent->stoppingDistance = stoppingDist;
}

void FamilyFollower::HeadFor(Vec3 target)
{
    // The path is kept in `curPath` because IsReachDestination reads its status.
    navAgent->CalculatePath(target, curPath);
    navAgent->SetPath(curPath);
}

bool FamilyFollower::IsReachDestination() const
{
    constexpr float slack = 0.1f;
    // With a stopping distance of 1.5, it has arrived at 1.6 or less.
    return !navAgent->HasPath() || navAgent->RemainingDistance() <= navAgent->stoppingDistance + slack
        || curPath.status != PathStatus::Complete;
}

void FamilyFollower::ShowPace()
{
    // A share of the agent's speed: moving at 2 with a speed of 4 gives 0.5.
    animator->SetFloat("speed", Length(navAgent->Velocity()) / navAgent->speed);
}

void FamilyFollower::Face(Vec3 target)
{
    // The target is taken at the follower's own height, so it turns without tilting up or down.
    Object().LookAt({target.x, Position().y, target.z});
}
