/*
 * Turns an attack request into a bite on one living target, and decides which deaths count as the
 * mouse's kills. TryAttack paces the bites, FindTarget picks the victim, and Bite either credits
 * the kill at once or remembers the target for a limited time. Within that time OnFrame and
 * OnFollowerKill look for its death. Both lead through CreditKill to killEnemyEvent, where OnKill
 * gives the experience. Init must run before the first bite, since it fetches the parts that Bite
 * uses.
 */
#include "game/player/combat/player_damage_dealer.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/player_family_controller.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/needs/player_eater.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_manager.h"
#include "game/wildlife/ai_brain.h"

REGISTER_COMPONENT(PlayerDamageDealer)

namespace {

void CountForQuests(const AIBrain& victim)
{
    if (victim.Type() == AIType::Spider)
        Oskren::Input::FireQuestEvent(QuestEventType::KillSpider);
    else if (victim.Type() == AIType::Mouse)
        Oskren::Input::FireQuestEvent(QuestEventType::KillMouse);
}

} // namespace

void PlayerDamageDealer::Init()
{
    audioSource = GetComponent<SoundSource>();
    myDamageTaker = GetComponent<PlayerDamageTaker>();
    myEater = GetComponent<PlayerEater>();
    killEnemyEvent.Subscribe(this, &PlayerDamageDealer::OnKill);
    if (const auto famContr = GetComponent<PlayerFamilyController>())
        famContr->FollowerKillEnemyEvent.Subscribe(this, &PlayerDamageDealer::OnFollowerKill);
}

void PlayerDamageDealer::OnFrame()
{
    if (attackCooldown < attackInterval)
        attackCooldown += Time::Delta();
    // The time limit is checked before the death, so a target whose time has run out is forgotten
    // and its death earns nothing.
    if (myAggro && myAggroCooldown < myAggroInterval)
        myAggroCooldown += Time::Delta();
    else if (myAggro)
        ForgetTarget();
    if (myLastTarget && myLastTarget->IsDead())
        CreditKill(*myLastTarget);
}

float PlayerDamageDealer::Damage() const
{
    const SkinManager& skin = *Managers::skin;
    // At level 20 the default numbers give 10 + 0.05 * 20 = 11. Ghost is tested first, so its cut
    // rules out Knight's boost.
    const float plain = damage + damagePerLvlMultiplier * static_cast<float>(curLvl);
    if (skin.IsWorn(SkinType::Ghost))
        return plain * (1 - skin.ghost_damageReduce);
    return skin.IsWorn(SkinType::Knight) ? plain * skin.knight_damageBoost : plain;
}

bool PlayerDamageDealer::TryAttack()
{
    if (attackCooldown < attackInterval)
        return false;
    // Spent before a target is sought, so a miss costs the same wait as a hit.
    attackCooldown = 0;
    if (_animator && !attackTriggersNames.empty())
        _animator->SetTrigger(Random::Pick(attackTriggersNames));
    PlayAnyOn(attackClips, audioSource);
    if (const Ref<DamageTaker> target = FindTarget())
        Bite(*target);
    return true;
}

Ref<DamageTaker> PlayerDamageDealer::FindTarget() const
{
    // Takes the first living DamageTaker in the query's order, which need not be the nearest. By
    // default the ball lies 3 ahead with a radius of 3, so it spans from the mouse to 6 ahead.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(AttackCenter(), attackBoxSize, attackLayerMask)) {
        const Ref<DamageTaker> target = collider->GetComponent<DamageTaker>();
        if (target && !target->IsDead())
            return target;
    }
    return nullptr;
}

void PlayerDamageDealer::Bite(DamageTaker& target)
{
    target.TakeDamage(this, Damage(), true);
    if (Managers::skin->IsWorn(SkinType::Laboratory)) {
        const float percent = Managers::skin->laboratory_lifesteal;
        myDamageTaker->RestoreHealth(myDamageTaker->PercentOfMax(percent));
        myEater->SatietyChange(percent * myEater->MaxSatiety() / 100);
    }
    // Must come before CreditKill: PlayerAgressor lists the enemy on a hit and removes it on a
    // kill, so the reverse order would leave a dead enemy listed.
    HitEnemyEvent.Raise(target);
    if (target.IsDead()) {
        CreditKill(target);
        return;
    }
    // Only one target is remembered, so biting another gives up the claim on the first.
    myLastTarget = target;
    myAggroCooldown = 0;
    myAggro = true;
}

void PlayerDamageDealer::CreditKill(DamageTaker& victim)
{
    killEnemyEvent.Raise(victim);
    ForgetTarget();
}

void PlayerDamageDealer::ForgetTarget()
{
    myAggro = false;
    myLastTarget = nullptr;
}

void PlayerDamageDealer::OnKill(DamageTaker& victim)
{
    if (const Ref<AIBrain> ai = victim.GetComponent<AIBrain>()) {
        Managers::player->levelingData.ExpGain(ai->ExpForKill());
        CountForQuests(*ai);
    }
}

void PlayerDamageDealer::OnFollowerKill(DamageTaker& victim)
{
    // The remembered target earns full credit with experience; another victim of a follower counts
    // for the quests only.
    if (myLastTarget == &victim)
        CreditKill(victim);
    else if (const Ref<AIBrain> ai = victim.GetComponent<AIBrain>())
        CountForQuests(*ai);
}

void PlayerDamageDealer::DrawGizmos(GizmoLines& lines) const
{
    if (showGizmos)
        lines.Sphere(AttackCenter(), attackBoxSize, {1, 0.2f, 0.2f});
}
