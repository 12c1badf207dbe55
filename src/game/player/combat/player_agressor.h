#pragma once

#include "engine/scene/component.h"

class AIBrain;
class DamageTaker;

/// Keeps the list of the animals that are after the mouse, or that it has bitten.
class PlayerAgressor : public Component {
public:
    /// The list has gained or lost an enemy, or was cleared.
    Event<> AggressionChangeEvent;
    /// Killed by the mouse or by a follower.
    Event<DamageTaker&> TargetKillEvent;
    /// An animal has noticed the mouse.
    Event<> EnemyStartAggroEvent;
    /// The mouse has bitten someone.
    Event<> ChangeAggroTargetEvent;

    bool IsAggro() const { return !aggrTargets.empty(); }
    /// The enemy bitten last while it is listed, else the one listed first, else none.
    Ref<SceneObject> TryGetAggressionTarget() const;

    void OnEnemyStartAggro(SceneObject& enemy);
    void OnEnemyAddAggro(AIBrain* ai);
    void OnEnemyRemoveAggro(AIBrain* ai);
    void OnEnemyKilled(DamageTaker& victim);

private:
    struct AggrObj {
        Ref<AIBrain> ai;
        /// Seconds since the entry was added or renewed.
        float cooldown = 0;
        FIELDS(ai, cooldown)
    };

    void Init();
    void OnFrame() override;
    void OnEnemyHit(DamageTaker& enemy);
    void OnAttacked(Component* attacker, DamageTaker& self);
    void OnDeath();

    /// Seconds that an entry stays without being renewed.
    float aggressionDuration = 5;
    std::vector<AggrObj> aggrTargets;
    Ref<AIBrain> lastTarget;
    FIELDS(aggressionDuration, aggrTargets, lastTarget)
    OPERATIONS(Init)
};
