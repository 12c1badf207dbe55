/*
 * Turns what the spouse does on a walk into love, by filling in the follower's hooks with the
 * experience that each deed is worth.
 */
#include "game/family/followers/wife_follower.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/player/damage_taker.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/items/food.h"
#include "game/world/items/water.h"

REGISTER_COMPONENT(WifeFollower)

float WifeFollower::AttackDamage() const
{
    return WithSkin(Managers::family->wifeDamage);
}

void WifeFollower::AddLove(float amount)
{
    // The manager is told first, so listeners to the event find the love already added.
    Managers::family->AddWifeLove(amount);
    AddWifeLoveEvent.Raise(amount);
}

void WifeFollower::OnEnemyKill(DamageTaker& enemyDT)
{
    // A kill without an AIBrain earns no love.
    if (const auto animal = enemyDT.GetComponent<AIBrain>())
        AddLove(animal->ExpForKill());
}

void WifeFollower::OnFoodEated(Food& food)
{
    AddLove(food.ExpPerUse());
}

void WifeFollower::OnWatedDrinked(Water& water)
{
    AddLove(water.ExpPerDrink());
}

void WifeFollower::OnItemRuined(RuinItem& item)
{
    AddLove(item.ExpPerRuin());
}
