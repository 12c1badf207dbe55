/*
 * Runs one animal's life as a set of states, each a routine that looks at the player on a short
 * tick and hands over to the next. A life begins in SpawnIfDue, once a respawn was asked for and
 * the player is known, and ends in Dying, which gives the animal back through its spawn info.
 * ChangeState makes every switch and stops the routine that was running, so a routine that calls
 * it, directly or through TryNoticePlayer or GiveUp, must end straight after. The states share the
 * patrol zone, the bite cooldown and the start point of the chase.
 */
#include "game/wildlife/ai_brain.h"

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/damage_taker.h"
#include "game/player/player_hide.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_manager.h"
#include "game/wildlife/ai_manager.h"
#include "game/wildlife/ai_spawner.h"
#include "game/wildlife/walking.h"
#include "game/world/spawning/scaling.h"

REGISTER_COMPONENT(AIBrain)

namespace {

// Each tick is both the wait between two looks and the amount added to the timers, so the two must
// change together. A longer tick also makes the animal slower to notice the player.
constexpr float tick = 0.1f;
constexpr float retreatTick = 0.2f;

} // namespace

void AIBrain::OnStart()
{
    _spawnInfo = GetComponent<AISpawnInfo>();
    _damageTaker = GetComponentInChildren<DamageTaker>();
    _animator = GetComponentInChildren<Animator>();
    _navAgent = GetComponent<NavAgent>();
    _collider = GetComponentInChildren<Collider>();
    _audioSource = GetComponent<SoundSource>();
    myRend = GetComponentInChildren<ModelRenderer>();
    // Read before Appear sets the scale to zero. Taking x alone means that the model is expected
    // to be scaled evenly.
    startScale = modelObj->LocalScale().x;

    _damageTaker->TakeAttackDamageEvent.Subscribe(this, &AIBrain::OnAttacked);
    Managers::player->levelingData.LvlUpEvent.Subscribe(this, &AIBrain::CalcCurAggroState);
    // Bound last, because OnPlayerSpawned goes on to SpawnIfDue, which needs the parts and the
    // scale gathered above.
    Managers::player->BindToPlayer(this, &AIBrain::OnPlayerSpawned);
}

void AIBrain::OnPlayerSpawned(SceneObject& player)
{
    targetDT = player.GetComponent<DamageTaker>();
    playerAggro = player.GetComponent<PlayerAgressor>();
    playerHide = player.GetComponent<PlayerHide>();
    SpawnIfDue();
}

void AIBrain::OnRespawn()
{
    isNeedRespawn = true;
    SpawnIfDue();
}

/// A new animal waits here until it has found the player.
void AIBrain::SpawnIfDue()
{
    // OnRespawn, OnEnable and OnPlayerSpawned all come here, in whatever order they happen, and
    // the one that completes the conditions starts the life. Clearing the flag then keeps later
    // calls from starting it twice.
    if (!isNeedRespawn || !targetDT || !IsLive())
        return;
    isNeedRespawn = false;
    _collider->SetEnabled(true);
    // Without spawn arguments the habitat and zone keep their earlier values. Both must be set by
    // now, since the lines below use them unchecked.
    if (const auto* spawnArgs = _spawnInfo->Args<AISpawnArgs>()) {
        habitat = spawnArgs->habitat;
        curPatrolZone = spawnArgs->spawnZone;
    }
    Appear();
    // Built anew for each life, so zones worn down by the last one count fully again. It has to
    // come before NextPatrolZone, which lowers and draws from these weights.
    patrolZonesInfo = ZoneWeights(habitat->Zones());
    CalcCurAggroState();
    curPatrolZone = NextPatrolZone(*curPatrolZone);
    ChangeState(AI_State::PATROL, Patrol());
    StartRoutine(RenderDisabling());
    if (useTransparentShader)
        StartRoutine(TransparentShaderProcessing());
}

void AIBrain::CalcCurAggroState()
{
    // With a chance of 0.3 and a modifier of 1.5 the limit is 0.45, so a roll of 0.4 makes the
    // animal aggressive and 0.5 does not. The roll is made per life and per level gained, not per
    // meeting.
    curAggroChance = myAggroChance * Managers::ai->CurCommonAggro();
    isAgressive = Random::Value() < curAggroChance;
}

void AIBrain::ChangeState(AI_State next_state, Routine routine)
{
    prev_state = std::exchange(cur_state, next_state);
    // The routine stopped here is often the very one that made the call.
    stateRoutine.Stop();
    // The mouse can come through a door before a far animal is shown again.
    if (cur_state != AI_State::PATROL && (isRenderDisabled || scaleCor)) {
        // SlowScaling would enable the agent after the growth has ended, but the new state needs
        // it at once, hence the direct call to EnableRender.
        StartScaling(startScale);
        EnableRender();
    }
    // If this call is number 6 and the started routine switches state at once, that inner call is
    // number 7 and stores its own handle. The outer call then sees 6 against 7 and leaves that
    // handle alone.
    const unsigned change = ++stateChanges;
    const RoutineHandle started = StartRoutine(std::move(routine));
    // The new state may have handed over to yet another before its first wait.
    if (change == stateChanges)
        stateRoutine = started;
}

float AIBrain::DistanceToPlayer() const
{
    return Distance(Position(), targetDT->Position());
}

bool AIBrain::IsPlayerHidden() const
{
    return useHideTriggers && playerHide && playerHide->IsHidden();
}

bool AIBrain::IsEnemyDetected() const
{
    if (targetDT->IsDead() || IsPlayerHidden() || (type == AIType::Cat && Managers::skin->curSkin == SkinType::Home))
        return false;
    const float distance = DistanceToPlayer();
    // Hearing works in every direction, sight in a cone. With the default values a player 10 away
    // is seen at 12 degrees off the nose but not at 20, while one 4 away is noticed from behind
    // too.
    return distance <= hearingArea
        || (distance <= viewDist && Angle(Object().Forward(), targetDT->Position() - Position()) <= viewAngle / 2);
}

bool AIBrain::TryNoticePlayer()
{
    if (!isAgressive || !IsEnemyDetected())
        return false;
    playerAggro->OnEnemyStartAggro(Object());
    StartPursuit();
    return true;
}

// Does not ask isAgressive, so an animal too calm to attack first still fights back when
// OnAttacked calls this.
void AIBrain::StartPursuit()
{
    _animator->SetTrigger("Notice");
    attackCooldown = attackInterval; // The first bite comes as soon as the animal is in range.
    ChangeState(AI_State::PURSUIT, Pursuit());
}

void AIBrain::GiveUp()
{
    _navAgent->stoppingDistance = 0;
    // Takes back the aggro that Pursuit and Attack report anew on every tick.
    playerAggro->OnEnemyRemoveAggro(this);
    ChangeState(AI_State::RETREAT, Retreat());
}

void AIBrain::OnAttacked()
{
    // A hit during a chase or an attack changes nothing unless it kills, and further hits on a
    // dying body do not restart its death.
    if (cur_state == AI_State::DISABLED)
        return;
    if (_damageTaker->IsDead()) {
        if (cur_state != AI_State::DYING)
            ChangeState(AI_State::DYING, Dying());
    } else if ((cur_state == AI_State::PATROL || cur_state == AI_State::RETREAT) && !targetDT->IsDead()) {
        StartPursuit();
    }
}

Routine AIBrain::Patrol()
{
    SetPace(*_navAgent, patrolSpeed);
    _navAgent->stoppingDistance = 0;
    bool hasMoved = false;
    while (true) {
        // Must be tested first: the agent is switched off while the animal is hidden, so the
        // branches below have nothing to work with.
        if (isRenderDisabled) {
            // Far from the mouse it only waits.
        } else if (_navAgent->IsOnLink()) {
            co_await CrossLink();
        } else if (TryNoticePlayer()) {
            co_return;
        } else if (!HasArrived()) {
            ShowSpeed();
        } else if (std::exchange(hasMoved, true) && Random::Value() < stopChance) {
            ChangeState(AI_State::PATROL, IdleStop());
            co_return;
        } else {
            curPatrolZone = NextPatrolZone(*curPatrolZone);
            _navAgent->SetDestination(NextPatrolPos());
        }
        co_await Seconds(tick);
    }
}

Routine AIBrain::IdleStop()
{
    const float interval = Random::Range(stopTimeMin, stopTimeMax);
    _navAgent->ResetPath();
    // The rest runs under PATROL, so hits and hiding treat it like walking. When TryNoticePlayer
    // succeeds it has already changed the state, and the loop just ends.
    for (float stopped = 0; !TryNoticePlayer(); stopped += tick) {
        if (stopped >= interval) {
            ChangeState(AI_State::PATROL, Patrol());
            co_return;
        }
        ShowSpeed();
        co_await Seconds(tick);
    }
}

Routine AIBrain::Pursuit()
{
    SetPace(*_navAgent, pursuitSpeed);
    // A return from ATTACK keeps the old start point. Otherwise each bite would move it, and the
    // player could be chased without limit.
    if (prev_state != AI_State::ATTACK)
        pursuitStartPos = Position();
    float noPathTime = 0;
    while (true) {
        playerAggro->OnEnemyAddAggro(this);
        if (_navAgent->IsOnLink()) {
            co_await CrossLink();
        } else if (Distance(targetDT->Position(), pursuitStartPos) > distToRetreat || noPathTime >= timeToRetreat
                   || IsPlayerHidden()) {
            GiveUp();
            co_return;
        } else {
            const bool canReach = _navAgent->SetDestination(targetDT->Position()) == PathStatus::Complete;
            // Counts unbroken time without a complete path: at 0.1 a tick, 5 seconds are about 50
            // failures in a row, and one success starts the count again.
            noPathTime = canReach ? 0 : noPathTime + tick;
            if (DistanceToPlayer() <= attackRange) {
                ChangeState(AI_State::ATTACK, Attack());
                co_return;
            }
            ShowSpeed();
        }
        // The cooldown goes on during the chase, so stepping out of range does not delay the next
        // bite.
        if (attackCooldown < attackInterval)
            attackCooldown += tick;
        co_await Seconds(tick);
    }
}

Routine AIBrain::Attack()
{
    co_await Halt();
    // Runs beside the state routine and is not stopped by ChangeState. It ends by itself when it
    // sees that the state is no longer ATTACK.
    StartRoutine(AttackRotation());
    while (true) {
        playerAggro->OnEnemyAddAggro(this);
        if (!targetDT || targetDT->IsDead() || IsPlayerHidden()) {
            GiveUp();
            co_return;
        }
        if (DistanceToPlayer() > attackRange) {
            ChangeState(AI_State::PURSUIT, Pursuit());
            co_return;
        }
        if (attackCooldown >= attackInterval) {
            attackCooldown = 0;
            AttackTarget();
        } else {
            attackCooldown += tick;
        }
        co_await Seconds(tick);
    }
}

void AIBrain::AttackTarget()
{
    PlayAnyOn(attackClips, _audioSource);
    if (_animator && !attackTriggersNames.empty())
        _animator->SetTrigger(Random::Pick(attackTriggersNames));
    if (targetDT && !targetDT->IsDead())
        targetDT->TakeDamage(this, attackDamage, true);
}

Routine AIBrain::Retreat()
{
    Oskren::Input::FireQuestEvent(QuestEventType::EnemyRetreat, AIQEA{type});
    SetPace(*_navAgent, retreatSpeed);
    _damageTaker->OnRespawn();
    curPatrolZone = GetRetreatZone();
    _navAgent->SetDestination(NextPatrolPos());
    co_await NextFrame(); // With nowhere to go, patrol, chase and retreat would otherwise call each other for ever.

    // For the first aggroResetInterval, 3 seconds or about 15 ticks, the animal does not look for
    // the player. A hit can still turn it around through OnAttacked.
    float sinceEntry = 0;
    while (true) {
        if (_navAgent->IsOnLink()) {
            co_await CrossLink();
        } else if (HasArrived()) {
            ChangeState(AI_State::PATROL, Patrol());
            co_return;
        } else {
            ShowSpeed();
        }
        if (sinceEntry < aggroResetInterval)
            sinceEntry += retreatTick;
        else if (TryNoticePlayer())
            co_return;
        co_await Seconds(retreatTick);
    }
}

Routine AIBrain::Dying()
{
    _collider->SetEnabled(false);
    // The halt has to come before the agent is disabled below, as it works on that agent.
    co_await Halt();
    if (type == AIType::Cat)
        Oskren::Input::FireAchievementEvent(AchievementType::LittleMonster);
    Oskren::Input::FireAchievementEvent(AchievementType::Kill);
    _navAgent->SetEnabled(false);
    // The shrinking is part of dieInterval: with 1 second in all and 0.25 for dwindling, the body
    // lies for 0.75 seconds first.
    for (int step = StepsIn(dieInterval - dwindleTime); step > 0; --step)
        co_await NextStep();
    if (dwindleTime > 0) {
        Routine shrinking = ScaleGradually(modelObj, 0, dwindleTime);
        co_await shrinking;
    }
    // Set before the animal is handed back, so that OnAttacked ignores it until SpawnIfDue starts
    // the next life.
    cur_state = AI_State::DISABLED;
    _spawnInfo->Unspawn();
    Object().SetActive(false);
}
