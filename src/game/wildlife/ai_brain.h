/*
 * Holds the tuning, references and running state of one animal, with its states in one source file
 * and its movement and looks in another. A respawn sets a flag that SpawnIfDue turns into a new
 * life, and from then on the state routines pass control among themselves through ChangeState.
 * They share the fields at the end of the class, so a change to one of these touches several
 * states. The parts that OnStart looks up are not listed in FIELDS, while the tuning values and
 * the current state are.
 */
#pragma once

#include "engine/scene/asset.h"
#include "game/ui/audio/audio_clip_volume.h"
#include "game/wildlife/habitat.h"
#include "game/world/spawning/respawnable.h"

class AISpawnInfo;
class Animator;
class DamageTaker;
class Material;
class ModelRenderer;
class NavAgent;
class PlayerAgressor;
class PlayerHide;

/// The mind of a wild animal. It patrols its habitat, may notice, chase and bite the mouse, gives up and goes home,
/// and returns to its spawner's pool when it dies. Each state is a routine.
class AIBrain : public Component, public IRespawnable {
public:
    // PATROL covers resting as well as walking. DISABLED holds before the first life and again
    // after each death.
    NESTED_ENUM(AI_State, PATROL, PURSUIT, RETREAT, ATTACK, DYING, DISABLED)

    AIType Type() const { return type; }
    float ExpForKill() const { return expForKill; }
    AI_State State() const { return cur_state; }

    bool IsEnemyDetected() const;
    /// It stands behind the mouse and looks the same way, so it would hide the mouse from the camera.
    bool IsTransparent() const;

    void OnRespawn() override;

private:
    // Life and states: ai_brain.cpp.
    void OnStart() override;
    // Tries again a respawn that was asked for while the animal was not live.
    void OnEnable() override { SpawnIfDue(); }
    void OnPlayerSpawned(SceneObject& player);
    void SpawnIfDue();
    void CalcCurAggroState();
    void OnAttacked();
    void ChangeState(AI_State next_state, Routine routine);
    bool TryNoticePlayer();
    void StartPursuit();
    void GiveUp();
    bool IsPlayerHidden() const;
    float DistanceToPlayer() const;
    void AttackTarget();
    Routine Patrol();
    Routine IdleStop();
    Routine Pursuit();
    Routine Attack();
    Routine Retreat();
    Routine Dying();

    // Ways and looks: ai_brain_body.cpp.
    Ref<HabitatZone> NextPatrolZone(HabitatZone& current);
    // Null if the habitat has no zones, and callers do not check. AISpawner passes over such
    // habitats.
    Ref<HabitatZone> GetRetreatZone() const { return habitat->FarthestZone(Position()); }
    Vec3 NextPatrolPos() const;
    bool HasArrived() const;
    void ShowSpeed();
    Routine CrossLink();
    Routine Halt();
    Routine AttackRotation();
    void RotateToTarget();
    void Appear();
    void StartScaling(float nextScale);
    Routine SlowScaling(float nextScale);
    void EnableRender() { SetRendered(true); }
    void DisableRender() { SetRendered(false); }
    void SetRendered(bool rendered);
    Routine RenderDisabling();
    Routine TransparentShaderProcessing();

    AIType type{};
    float expForKill = 0;

    float hearingArea = 5;
    float viewDist = 20;
    float viewAngle = 30; ///< The whole cone.
    bool useHideTriggers = false;
    // Multiplied by the modifier for the player's level before the roll.
    float myAggroChance = 0.3f;

    float patrolSpeed = 8;
    float stopChance = 0.3f;
    float stopTimeMin = 2;
    float stopTimeMax = 7;
    float jumpSpeed = 0.5f; ///< The seconds that a jump takes.
    // Divided by the number of zones when a zone is lowered: 0.1 among 4 zones takes at most 0.025
    // from the zone at each choice.
    float priorityDecPercent = 0.1f;

    // Also the full mark for the animator's speed value, so it must not be zero. A patrol at 8
    // shows as 8 / 12, about 0.67.
    float pursuitSpeed = 12;
    // Measured from where the chase began to the player, not to the animal.
    float distToRetreat = 15;
    // Seconds in a row without a complete path to the player.
    float timeToRetreat = 5;
    float retreatSpeed = 12;
    float aggroResetInterval = 3;

    float attackDamage = 10;
    float attackRange = 2;
    float attackInterval = 1;
    std::vector<std::string> attackTriggersNames{"Attack"};
    std::vector<AudioClipVolume> attackClips;
    float dieInterval = 1;
    float dwindleTime = 0; ///< The last part of `dieInterval`, in which the body shrinks away.

    Ref<SceneObject> modelObj;
    std::vector<Asset<Material>> modelMaterials;
    // Beyond this distance a patrolling animal shrinks away and is switched off until the player
    // is near again.
    float renderDisableDist = 50;
    float renderDistCheckInterval = 2;
    bool useTransparentShader = false;
    float transpRecalcInterval = 1;
    Color transpColor{1, 1, 1, 0.5f};
    Color opaqueColor;

    Ref<AISpawnInfo> _spawnInfo;
    Ref<DamageTaker> _damageTaker;
    Ref<Animator> _animator;
    Ref<NavAgent> _navAgent;
    Ref<Collider> _collider;
    Ref<SoundSource> _audioSource;
    Ref<ModelRenderer> myRend;

    Ref<DamageTaker> targetDT;
    Ref<PlayerAgressor> playerAggro;
    Ref<PlayerHide> playerHide;

    AI_State cur_state = AI_State::DISABLED;
    AI_State prev_state = AI_State::DISABLED;
    RoutineHandle stateRoutine;
    // Lets ChangeState tell whether a newer change happened while it was starting a routine.
    unsigned stateChanges = 0;
    bool isNeedRespawn = false;
    float curAggroChance = 0;
    bool isAgressive = false;
    // Survives the switches between PURSUIT and ATTACK.
    Vec3 pursuitStartPos{0};
    // Time since the last bite, counted up to attackInterval. A new chase sets it to the full
    // interval.
    float attackCooldown = 0;

    Ref<Habitat> habitat;
    Ref<HabitatZone> curPatrolZone;
    ZoneWeights patrolZonesInfo;

    float startScale = 1;
    // The one scaling in progress. StartScaling stops it before starting another.
    RoutineHandle scaleCor;
    // Written by SetRendered alone, together with the model, animator and agent, so that it
    // matches them.
    bool isRenderDisabled = false;

    FIELDS(type, expForKill, hearingArea, viewDist, viewAngle, useHideTriggers, myAggroChance, patrolSpeed, stopChance,
           stopTimeMin, stopTimeMax, jumpSpeed, priorityDecPercent, pursuitSpeed, distToRetreat, timeToRetreat,
           retreatSpeed, aggroResetInterval, attackDamage, attackRange, attackInterval, attackTriggersNames,
           attackClips, dieInterval, dwindleTime, modelObj, modelMaterials, renderDisableDist, renderDistCheckInterval,
           useTransparentShader, transpRecalcInterval, transpColor, opaqueColor, cur_state, prev_state, curAggroChance,
           isAgressive, habitat, curPatrolZone, isRenderDisabled)
};
