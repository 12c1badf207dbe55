#pragma once

#include "game/family/child_need.h"
#include "game/family/followers/family_follower.h"

class ChildNeedsSpawner;

/// The child on a walk. What it does makes it grow and, once it is grown, adds to its love.
/// Out or not, it also counts the time that a grown child has stayed.
class ChildFollower : public FamilyFollower {
public:
    Event<float> AddChildLoveEvent;

    float SpawnScale() const override;
    float Speed() const override { return BoostedSpeed(); }
    float AttackDamage() const override;
    float AttackInterval() const override;
    void AddLove(float amount);

private:
    void OnStart() override;
    void OnFrame() override;

    void OnEnemyKill(DamageTaker& enemyDT) override;
    void OnFoodEated(Food& food) override;
    void OnWatedDrinked(Water& water) override;
    void OnItemRuined(RuinItem& item) override;
    void Reward(float amount, ChildNeed metNeed);

    Ref<ChildNeedsSpawner> needsSpawner;
    MORE_FIELDS(FamilyFollower, needsSpawner)
};
