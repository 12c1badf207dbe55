/*
 * Carries a creature from a hit through dying to death, and back. TakeDamage lowers the health
 * and, when none is left, starts Dying, which announces the fatal blow first and the death after
 * dieInterval. IsDead follows the health alone, so it turns true when the dying begins, not when
 * it ends.
 */
#include "game/player/damage_taker.h"

#include "engine/animation/animator.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "engine/system/log.h"
#include "game/core/input.h"

REGISTER_COMPONENT(DamageTaker)

void DamageTaker::OnCreate()
{
    audioSource = GetComponent<SoundSource>();
    if (!_animator)
        _animator = GetComponentInChildren<Animator>();
}

void DamageTaker::TakeDamage(Component* damageDealer, float amount, bool isAttack)
{
    if (IsDead())
        return;
    amount = isAttack ? ReduceTakedDamage(std::abs(amount)) : std::abs(amount);
    // An attack that is reduced to zero leaves no trace: no animation and no event.
    if (amount == 0)
        return;
    SetCurHealth(Clamp(CurHealth() - amount, 0.0f, MaxHealth()));

    if (IsDead()) {
        PlayAnyTrigger(dieTriggersNames);
        dieClip.PlayOn(audioSource);
    } else if (isAttack) {
        PlayAnyTrigger(takeDamageTriggersNames);
    }
    if (isAttack)
        TakeAttackDamageEvent.Raise(damageDealer, *this);
    else
        TakeDamageEvent.Raise(*this);

    // Asked again after the events, because a listener may have changed the health.
    if (IsDead())
        StartRoutine(Dying());
    Oskren::Input::FireQuestEvent(QuestEventType::Cure);
}

void DamageTaker::RestoreHealth(float amount)
{
    if (amount < 0) {
        Log::Error("Negative val: RestoreHealth()");
        return;
    }
    SetCurHealth(Clamp(CurHealth() + amount, 0.0f, MaxHealth()));
    restoreHealthEvent.Raise(*this);
    Oskren::Input::FireQuestEvent(QuestEventType::Cure);
}

void DamageTaker::Revive(float health)
{
    // Tested before the health is set, since a creature with health no longer counts as dead and
    // would miss its trigger.
    if (IsDead() && _animator)
        _animator->SetTrigger("Respawn");
    // A creature that was put away while it lay dying never saw the end of that time.
    isDying = false;
    SetCurHealth(health);
    restoreHealthEvent.Raise(*this);
}

void DamageTaker::PlayAnyTrigger(const std::vector<std::string>& names)
{
    if (_animator && !names.empty())
        _animator->SetTrigger(Random::Pick(names));
}

Routine DamageTaker::Dying()
{
    // Set before TakeFatalDamageEvent and cleared before deadEvent, so that listeners of either
    // see the matching state.
    isDying = true;
    TakeFatalDamageEvent.Raise(*this);
    co_await Seconds(dieInterval);
    isDying = false;
    deadEvent.Raise(*this);
}
