/*
 * Takes the follower through a fight that begins when the player hits an enemy. The hit records
 * the target, and Pursuit and Attack then hand over to each other as it moves out of and into
 * reach, both ending in Follow. They share targetDT and attackingStateCooldown and read them
 * afresh on each pass, so a new hit changes the target or renews the time of a running fight
 * without restarting it.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/random.h"
#include "game/core/input.h"
#include "game/family/followers/family_follower.h"
#include "game/player/damage_taker.h"
#include "game/wildlife/walking.h"

void FamilyFollower::OnPlayerHitEnemy(DamageTaker& target)
{
    targetDT = target;
    isKillCredited = false;
    attackingStateCooldown = 0;
    // The radius is stored before the state changes, because Pursuit reads it as it starts. An
    // enemy without an agent counts as a point.
    const auto enemyAgent = target.GetComponent<NavAgent>();
    attackingStopDist = enemyAgent ? enemyAgent->radius : 0;
    if (HasAny(cur_state, FollowerState::FOLLOWING | FollowerState::IDLE))
        ChangeState(FollowerState::PURSUIT, Pursuit());
}

/// An animal that has gone back to its pool is as good as gone.
bool FamilyFollower::IsTargetAlive() const
{
    return targetDT && targetDT->Object().IsActive() && !targetDT->IsDead();
}

bool FamilyFollower::IsTargetInReach() const
{
    // Height is ignored. With a stopping distance of 0.5 and the default range of 1, an enemy 1.5
    // away on the level is in reach. Callers check IsTargetAlive first, as targetDT is used here
    // unchecked.
    return Length(ProjectOnPlane(targetDT->Position() - Position(), worldUp))
        <= navAgent->stoppingDistance + attackRange;
}

Routine FamilyFollower::Pursuit()
{
    SetGait(Speed(), attackingStopDist);
    while (IsTargetAlive()) {
        // A jump is seen through to its end before reach is tested, so no attack begins halfway
        // over a link.
        if (navAgent->IsOnLink()) {
            Routine jump = JumpLink();
            co_await jump;
        } else if (IsTargetInReach()) {
            ChangeState(FollowerState::ATTACK, Attack());
            co_return;
        } else {
            HeadFor(targetDT->Position());
            // The fight's time is otherwise only looked at within reach, which this enemy may never be.
            if (IsReachDestination() && attackingStateCooldown >= attackingStateTime)
                break;
        }
        attackingStateCooldown += tick;
        ShowPace();
        co_await Seconds(tick);
    }
    Follow();
}

Routine FamilyFollower::Attack()
{
    Routine braking = ResetMove(navAgent, animator);
    co_await braking;
    // Turning runs beside the attack, frame by frame, since this loop wakes only once per tick.
    facing = StartRoutine(FacingTarget());
    while (IsTargetAlive() && attackingStateCooldown < attackingStateTime) {
        if (!IsTargetInReach()) {
            ChangeState(FollowerState::PURSUIT, Pursuit());
            co_return;
        }
        if (attackCooldown >= AttackInterval())
            AttackTarget();
        attackingStateCooldown += tick;
        co_await Seconds(tick);
    }
    // The player may have dealt the last blow. A fight that merely ran out of time earns nothing.
    if (targetDT && targetDT->IsDead())
        CreditKill();
    Follow();
}

Routine FamilyFollower::FacingTarget()
{
    while (targetDT) {
        Face(targetDT->Position());
        co_await NextFrame();
    }
}

void FamilyFollower::AttackTarget()
{
    attackCooldown = 0;
    if (!attackTriggersNames.empty())
        animator->SetTrigger(Random::Pick(attackTriggersNames));
    targetDT->TakeDamage(this, AttackDamage(), true);
    HitEvent.Raise(*targetDT);
    if (targetDT->IsDead()) {
        CreditKill();
        KillEvent.Raise(*targetDT);
    }
}

/// The follower shares in the kill whoever dealt the last blow.
void FamilyFollower::CreditKill()
{
    // After the follower's own killing blow, AttackTarget credits the kill and Attack comes here
    // again as its loop ends. The second call finds the flag set and returns.
    if (std::exchange(isKillCredited, true))
        return;
    OnEnemyKill(*targetDT);
    Oskren::Input::FireAchievementEvent(AchievementType::HappyFamily);
}
