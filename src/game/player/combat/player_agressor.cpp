/*
 * Keeps a timed list of enemies: a bite, an attack or an outside call adds an entry or restarts
 * its clock, and OnFrame drops it once the clock has run out. Init ties the list to the damage
 * dealer, the followers' kills and the mouse's own DamageTaker, so those changes arrive as events.
 * Adding or removing an enemy raises AggressionChangeEvent, while a mere renewal does not. The
 * last bitten enemy is held apart from the list and counts only while it is listed.
 */
#include "game/player/combat/player_agressor.h"

#include "engine/scene/reflection.h"
#include "game/family/player_family_controller.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/damage_taker.h"
#include "game/wildlife/ai_brain.h"

#include <algorithm>

REGISTER_COMPONENT(PlayerAgressor)

void PlayerAgressor::Init()
{
    PlayerDamageDealer& damageDealer = *GetComponent<PlayerDamageDealer>();
    damageDealer.HitEnemyEvent.Subscribe(this, &PlayerAgressor::OnEnemyHit);
    damageDealer.killEnemyEvent.Subscribe(this, &PlayerAgressor::OnEnemyKilled);
    if (const auto famContr = GetComponent<PlayerFamilyController>())
        famContr->FollowerKillEnemyEvent.Subscribe(this, &PlayerAgressor::OnEnemyKilled);
    DamageTaker& damageTaker = *GetComponent<DamageTaker>();
    damageTaker.deadEvent.Subscribe(this, &PlayerAgressor::OnDeath);
    damageTaker.TakeAttackDamageEvent.Subscribe(this, &PlayerAgressor::OnAttacked);
}

void PlayerAgressor::OnFrame()
{
    // At most one entry leaves per frame. Erasing inside the loop would invalidate its iterators,
    // so the last expired entry is remembered and other expired ones wait for the next frames.
    // With a duration of 5, an entry goes on the first frame that finds its clock at 5 or more.
    auto expired = aggrTargets.end();
    for (auto entry = aggrTargets.begin(); entry != aggrTargets.end(); ++entry) {
        if (entry->cooldown < aggressionDuration)
            entry->cooldown += Time::Delta();
        else
            expired = entry;
    }
    if (expired != aggrTargets.end()) {
        aggrTargets.erase(expired);
        AggressionChangeEvent.Raise();
    }
}

Ref<SceneObject> PlayerAgressor::TryGetAggressionTarget() const
{
    if (aggrTargets.empty())
        return nullptr;
    // Expiry and OnDeath take entries away without clearing lastTarget, so it has to be looked up
    // before it is used.
    const bool isListed = std::ranges::find(aggrTargets, lastTarget, &AggrObj::ai) != aggrTargets.end();
    const Ref<AIBrain>& target = isListed ? lastTarget : aggrTargets.front().ai;
    return target ? &target->Object() : nullptr;
}

void PlayerAgressor::OnEnemyStartAggro(SceneObject& enemy)
{
    OnEnemyAddAggro(enemy.GetComponent<AIBrain>());
    EnemyStartAggroEvent.Raise();
}

void PlayerAgressor::OnEnemyAddAggro(AIBrain* ai)
{
    if (!ai)
        return;
    const auto entry = std::ranges::find_if(aggrTargets, [ai](const AggrObj& listed) { return listed.ai == ai; });
    if (entry != aggrTargets.end()) {
        entry->cooldown = 0;
        return;
    }
    aggrTargets.push_back({ai});
    AggressionChangeEvent.Raise();
}

void PlayerAgressor::OnEnemyRemoveAggro(AIBrain* ai)
{
    if (!ai)
        return;
    if (lastTarget == ai)
        lastTarget = nullptr;
    if (std::erase_if(aggrTargets, [ai](const AggrObj& listed) { return listed.ai == ai; }) > 0)
        AggressionChangeEvent.Raise();
}

void PlayerAgressor::OnEnemyHit(DamageTaker& enemy)
{
    if (const Ref<AIBrain> ai = enemy.GetComponent<AIBrain>()) {
        OnEnemyAddAggro(ai);
        lastTarget = ai;
    }
    ChangeAggroTargetEvent.Raise();
}

void PlayerAgressor::OnEnemyKilled(DamageTaker& victim)
{
    // Removed first, so that listeners of TargetKillEvent find the victim gone from the list.
    OnEnemyRemoveAggro(victim.GetComponent<AIBrain>());
    TargetKillEvent.Raise(victim);
}

void PlayerAgressor::OnAttacked(Component* attacker, DamageTaker& /*self*/)
{
    // An attacker that is null or not an AIBrain casts to null, which OnEnemyAddAggro ignores.
    OnEnemyAddAggro(dynamic_cast<AIBrain*>(attacker));
}

void PlayerAgressor::OnDeath()
{
    aggrTargets.clear();
    AggressionChangeEvent.Raise();
}
