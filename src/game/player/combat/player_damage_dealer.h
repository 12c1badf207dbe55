#pragma once

#include "engine/graphics/gizmo.h"
#include "game/player/leveling_data.h"
#include "game/ui/audio/audio_clip_volume.h"

class Animator;
class DamageTaker;
class PlayerDamageTaker;
class PlayerEater;

/// The mouse's bite, and the credit for its kills: an enemy that dies soon after being bitten counts as one too.
class PlayerDamageDealer : public Component, public ILeveling, public IGizmoSource {
public:
    Event<DamageTaker&> killEnemyEvent;
    Event<DamageTaker&> HitEnemyEvent;

    float AttackInterval() const { return attackInterval; }
    float Damage() const;
    /// True when the mouse bit, even into thin air.
    bool TryAttack();

    /// Counts a follower's kill for the quests, once, whether or not the mouse has a share in it.
    void OnFollowerKill(DamageTaker& victim);
    void OnLevelChange(int _curLvl) override { curLvl = _curLvl; }
    void DrawGizmos(GizmoLines& lines) const override;

private:
    void Init();
    void OnFrame() override;

    Vec3 AttackCenter() const { return Position() + Object().Forward() * attackRange; }
    Ref<DamageTaker> FindTarget() const;
    void Bite(DamageTaker& target);
    void CreditKill(DamageTaker& victim);
    void ForgetTarget();
    void OnKill(DamageTaker& victim);

    float damage = 10;
    float damagePerLvlMultiplier = 0.05f;
    int curLvl = 1;
    float attackCooldown = 0;
    float attackInterval = 0.5f;
    /// The bite reaches a ball this far ahead, whose radius is `attackBoxSize`.
    float attackRange = 3;
    float attackBoxSize = 3;
    LayerMask attackLayerMask = LayerMask::Of({"AI"});
    bool showGizmos = false;
    std::vector<std::string> attackTriggersNames;
    std::vector<AudioClipVolume> attackClips;

    /// For this many seconds after a bite, the enemy's death is the mouse's doing.
    float myAggroInterval = 5;
    float myAggroCooldown = 0;
    bool myAggro = false;
    Ref<DamageTaker> myLastTarget;

    Ref<SoundSource> audioSource;
    Ref<Animator> _animator;
    Ref<PlayerDamageTaker> myDamageTaker;
    Ref<PlayerEater> myEater;

    FIELDS(damage, damagePerLvlMultiplier, curLvl, attackCooldown, attackInterval, attackRange, attackBoxSize,
           attackLayerMask, showGizmos, attackTriggersNames, attackClips, myAggroInterval, myAggro, myLastTarget,
           _animator)
    OPERATIONS(Init)
};
