/*
 * Handles the player's side of raising a child, from making it to its leaving home. The trigger
 * methods keep nearChild, which feeding depends on, while the child's lasting state lives in the
 * family manager. Sleep drives the rest: SpendLove passes over a child that is about to leave, and
 * CheckChildRelease acts on just that child.
 */
#include "game/family/player_child_keeper.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/bedroom/bedroom_child.h"
#include "game/family/family_manager.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/needs/player_eater.h"
#include "game/player/needs/player_sleeper.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/food.h"

REGISTER_COMPONENT(PlayerChildKeeper)

using Oskren::Input;

void PlayerChildKeeper::Init()
{
    wifeKeeper = GetComponent<PlayerWifeKeeper>();
    eater = GetComponent<PlayerEater>();
    const auto sleeper = GetComponent<PlayerSleeper>();
    sleeper->SleepEvent.Subscribe(this, &PlayerChildKeeper::SpendLove);
    sleeper->SleepEvent.Subscribe(this, &PlayerChildKeeper::CheckChildRelease);
}

Ref<BedroomChild> PlayerChildKeeper::ChildOf(const Collider& collider) const
{
    // The layer is compared first, so other colliders cost no component lookup.
    return collider.Object().GetLayer() == nearChildLayer ? collider.GetComponent<BedroomChild>() : nullptr;
}

void PlayerChildKeeper::OnTriggerEnter(Collider& other)
{
    if (const auto child = ChildOf(other)) {
        nearChild = child;
        NearChildEvent.Raise();
    }
}

void PlayerChildKeeper::OnTriggerExit(Collider& other)
{
    if (ChildOf(other)) {
        nearChild = nullptr;
        NearChildEvent.Raise();
    }
}

bool PlayerChildKeeper::CanMakeChild() const
{
    return wifeKeeper->HaveNearWife() && Managers::family->CanHaveChild();
}

bool PlayerChildKeeper::TryMakeChild()
{
    if (!CanMakeChild())
        return false;
    FamilyManager& family = *Managers::family;
    Managers::holes->SpendFood(family.FoodForChild());
    // Set before the experience is added, so whatever answers the gain already finds a child.
    family.haveChild = true;
    family.childLevelingData.ExpGain(1);
    MakeChildEvent.Raise();
    Input::FireQuestEvent(QuestEventType::MakeChild);
    Input::FireAchievementEvent(AchievementType::Genes);
    // Set last, so listeners to the events above can still read its earlier value.
    family.wasHaveChild = true;
    return true;
}

bool PlayerChildKeeper::CanGiveFood() const
{
    return nearChild && eater->IsFoodPicked() && nearChild->CanEat();
}

bool PlayerChildKeeper::TryGiveFood()
{
    // The food leaves the player before the child is asked to eat it, which is why CanGiveFood
    // checks the child's CanEat beforehand.
    if (!CanGiveFood() || !nearChild->TryEat(*eater->TryGiveFood(), [this] { OnMealEnd(); }))
        return false;
    ChildStartEatEvent.Raise();
    return true;
}

void PlayerChildKeeper::OnMealEnd()
{
    Input::FireQuestEvent(QuestEventType::FeedChild);
    ChildEndEatEvent.Raise();
}

void PlayerChildKeeper::SpendLove()
{
    FamilyManager& family = *Managers::family;
    // A ratio exactly at the least amount is not spent.
    if (family.ChildLoveRatio() <= FamilyManager::leastLoveToSpend || family.IsChildLeaving())
        return;
    family.SpendChildLove();
    SpendLoveEvent.Raise();
}

void PlayerChildKeeper::CheckChildRelease()
{
    FamilyManager& family = *Managers::family;
    if (!family.IsChildLeaving())
        return;
    family.childReleaseCooldown = 0;
    family.childLevelingData.Release();
    // The child's trigger is switched off where it stands, which reports no exit.
    nearChild = nullptr;
    // Raised after the data is reset. PlayerFamilyController answers it by sending home whoever is
    // out.
    ChildReleaseEvent.Raise();
}
