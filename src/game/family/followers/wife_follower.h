#pragma once

#include "game/family/followers/family_follower.h"

/// The spouse on a walk. Everything she does with the player adds to her love.
class WifeFollower : public FamilyFollower {
public:
    /// With the whole amount, even when the meter had no room for it.
    Event<float> AddWifeLoveEvent;

    float Speed() const override { return BoostedSpeed(); }
    float AttackDamage() const override;
    void AddLove(float amount);

private:
    void OnEnemyKill(DamageTaker& enemyDT) override;
    void OnFoodEated(Food& food) override;
    void OnWatedDrinked(Water& water) override;
    void OnItemRuined(RuinItem& item) override;
};
