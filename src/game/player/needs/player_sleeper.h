/*
 * Combines a need counted in points with the nest in reach. The current value is kept by the
 * player manager as a fraction, while the tuning values and the nest reference sit here. The
 * events carry no data, so listeners read the new state through the getters.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"
#include "game/world/spawning/respawnable.h"

class Nest;
class PlayerAgressor;
class PlayerDamageTaker;

/// The mouse's cheerfulness, which wears off with time and comes back with sleep.
class PlayerSleeper : public Component, public IRespawnable {
public:
    Event<> NearNestEvent;
    Event<> SleepEvent;
    Event<> CheerfulChangeEvent;

    float CurCheerful() const;
    float MaxCheerful() const { return _maxCheerful; }
    /// At 0 the mouse falls asleep as soon as it can.
    void CheerfulChange(float amount);

    bool HaveNearNest() const { return nearNest != nullptr; }
    // With the defaults the limit is 30 points of 100, and exactly 30 still qualifies. TrySleep
    // does not ask this itself.
    bool CanSleepInNest() const { return HaveNearNest() && CurCheerful() <= canSleepValue * _maxCheerful / 100; }
    bool TrySleep();

    void OnRespawn() override;

private:
    void Init();
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float CheerfulDecValue() const;
    float SleepGain() const;
    Ref<Nest> NestOf(const Collider& collider) const;

    Ref<PlayerDamageTaker> _damageTaker;
    Ref<PlayerAgressor> myAggro;
    float _maxCheerful = 100;
    float cheerfulDecInterval = 1;
    float cheerfulDecCooldown = 0;
    // Added on each tick after scaling by the nest boost, so a drain needs a negative number.
    float cheerfulDecValue = 0;
    // These four are percentages of the maximum.
    float sleepInNestInc = 70;
    float sleepInBrokenNestInc = 40;
    float sleepOutsideNestInc = 20;
    float canSleepValue = 30;
    Ref<Nest> nearNest;
    Layer nestLayer = Layer::Named("Nest");
    // Outside these locations SleepGain gives sleepOutsideNestInc.
    LocationType HoleMask = Locations::holes;
    FIELDS(_maxCheerful, cheerfulDecInterval, cheerfulDecValue, sleepInNestInc, sleepInBrokenNestInc,
           sleepOutsideNestInc, canSleepValue, nearNest, HoleMask)
    OPERATIONS(Init)
};
