#pragma once

#include "game/player/damage_taker.h"
#include "game/player/leveling_data.h"

/// The player's health, which grows with the level and is helped by skins and statues.
class PlayerDamageTaker : public DamageTaker, public ILeveling {
public:
    float MaxHealth() const override;
    float CurHealth() const override;
    float PercentOfMax(float percent) const { return percent * MaxHealth() / 100; }

    void OnRespawn() override;
    void OnLevelChange(int _curLvl) override;

private:
    void SetCurHealth(float value) override;
    float ReduceTakedDamage(float inputDamage) const override;

    float healthPerLvlMultiplier = 0;
    /// The level that `maxHealth` stands for.
    int curLvl = 1;
    MORE_FIELDS(DamageTaker, healthPerLvlMultiplier, curLvl)
};
