/*
 * Turns what the child does on a walk into growth or love. The base class calls a hook for a kill,
 * a meal, a drink or a ruined item, and each hook passes its experience and the wish it meets to
 * Reward. Scale and attack values come from the current stage.
 */
#include "game/family/followers/child_follower.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/family/child_needs_spawner.h"
#include "game/family/family_manager.h"
#include "game/player/damage_taker.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/items/food.h"
#include "game/world/items/water.h"

REGISTER_COMPONENT(ChildFollower)

void ChildFollower::OnStart()
{
    FamilyFollower::OnStart();
    needsSpawner->ChangeNeed();
}

void ChildFollower::OnFrame()
{
    FamilyFollower::OnFrame();
    FamilyManager& family = *Managers::family;
    // The count stops once the interval is reached, and from then on IsChildLeaving stays true
    // while the count is kept.
    if (family.childStageLvl() == FamilyManager::grownChild && !family.IsChildLeaving())
        family.childReleaseCooldown += Time::Delta();
}

float ChildFollower::SpawnScale() const
{
    return Managers::family->CurStage().childScale;
}

float ChildFollower::AttackDamage() const
{
    return FamilyFollower::AttackDamage() * Managers::family->CurStage().attackDamageModifier;
}

float ChildFollower::AttackInterval() const
{
    return Managers::family->CurStage().attackInterval;
}

void ChildFollower::AddLove(float amount)
{
    Managers::family->AddChildLove(amount);
    AddChildLoveEvent.Raise(amount);
}

void ChildFollower::OnEnemyKill(DamageTaker& enemyDT)
{
    // An enemy without an AIBrain earns nothing, and only a spider can meet a wish.
    if (const auto animal = enemyDT.GetComponent<AIBrain>())
        Reward(animal->ExpForKill(), animal->Type() == AIType::Spider ? ChildNeed::KILL_SPIDER : ChildNeed{});
}

void ChildFollower::OnFoodEated(Food& food)
{
    Reward(food.ExpPerUse(), NeedMetBy(food.Type()));
}

void ChildFollower::OnWatedDrinked(Water& water)
{
    Reward(water.ExpPerDrink(), ChildNeed::WATER);
}

void ChildFollower::OnItemRuined(RuinItem& item)
{
    Reward(item.ExpPerRuin(), {});
}

void ChildFollower::Reward(float amount, ChildNeed metNeed)
{
    FamilyManager& family = *Managers::family;
    if (family.childStageLvl() == FamilyManager::grownChild) {
        AddLove(amount);
    } else if (family.childStageLvl() == FamilyManager::learningChild) {
        // A new wish is chosen only when the old one was met, so other deeds leave it standing.
        if (family.GrowChild(amount, metNeed))
            needsSpawner->ChangeNeed();
        // The stage is read again because GrowChild may just have raised it; the child then takes
        // on its grown size at once.
        if (family.childStageLvl() == FamilyManager::grownChild)
            scaleObj->SetLocalScale(SpawnScale());
    }
}
