#pragma once

#include "engine/scene/component.h"
#include "game/ui/audio/audio_clip_volume.h"
#include "game/world/spawning/respawnable.h"

class Animator;
class SoundSource;

/// The health of any creature: it is hurt, heals, takes a while to die, and can be brought back.
class DamageTaker : public Component, public IRespawnable {
public:
    /// With the attacker, which may be null.
    Event<Component*, DamageTaker&> TakeAttackDamageEvent;
    /// Harm that is not an attack: hunger, cold, poison.
    Event<DamageTaker&> TakeDamageEvent;
    Event<DamageTaker&> restoreHealthEvent;
    /// The dying time has ended.
    Event<DamageTaker&> deadEvent;
    /// The dying time has begun.
    Event<DamageTaker&> TakeFatalDamageEvent;

    virtual float MaxHealth() const { return maxHealth; }
    virtual float CurHealth() const { return curHealth; }
    bool IsDead() const { return CurHealth() <= 0; }
    bool IsDying() const { return isDying; }

    /// Takes the amount's magnitude.
    void TakeDamage(Component* damageDealer, float amount, bool isAttack);
    void RestoreHealth(float amount);
    void OnRespawn() override { Revive(MaxHealth()); }

protected:
    void OnCreate() override;
    virtual void SetCurHealth(float value) { curHealth = value; }
    /// How much of an attack gets through.
    virtual float ReduceTakedDamage(float inputDamage) const { return inputDamage; }
    void Revive(float health);

    float maxHealth = 100;
    float curHealth = 100;

private:
    void PlayAnyTrigger(const std::vector<std::string>& names);
    Routine Dying();

    AudioClipVolume dieClip;
    Ref<SoundSource> audioSource;
    Ref<Animator> _animator;
    float dieInterval = 2;
    bool isDying = false;
    std::vector<std::string> takeDamageTriggersNames{"TakeDamage"};
    std::vector<std::string> dieTriggersNames{"Die"};
    FIELDS(dieClip, _animator, maxHealth, curHealth, dieInterval, isDying, takeDamageTriggersNames, dieTriggersNames)
};
