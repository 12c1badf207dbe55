/*
 * Picks the child's wish at random from a set of flags that depends on its stage and on whether
 * the player is in the forest. The wish itself is kept in the family manager, while each spawner
 * has its own timer and raises its own event.
 */
#include "game/family/child_needs_spawner.h"

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/player/needs/need_timer.h"
#include "game/player/player_manager.h"

#include <bit>
#include <map>

REGISTER_COMPONENT(ChildNeedsSpawner)

ChildNeed NeedMetBy(ItemType food)
{
    static const std::map<ItemType, ChildNeed> needs{
        {ItemType::Corn, ChildNeed::ACORN},
        {ItemType::Berry, ChildNeed::BERRY},
        {ItemType::MushroomGood, ChildNeed::MUSHROOM},
        {ItemType::Cheese, ChildNeed::CHEESE},
        {ItemType::Bread, ChildNeed::BREAD},
        {ItemType::CatFood, ChildNeed::FEED},
    };
    return needs.contains(food) ? needs.at(food) : ChildNeed{};
}

ChildNeed ChildNeedsSpawner::CurNeed() const
{
    return Managers::family->curChildNeed;
}

void ChildNeedsSpawner::OnFrame()
{
    const int stage = Managers::family->childStageLvl();
    if (minStage <= stage && stage <= maxStage && IsTickDue(changeCooldown, changeInterval))
        ChangeNeed();
}

void ChildNeedsSpawner::ChangeNeed()
{
    // Other code can call this between ticks, so the wait starts afresh with each call.
    changeCooldown = 0;
    std::vector<ChildNeed> listToGen;
    // Splits the mask into single flags, lowest first. With ACORN, BERRY and MUSHROOM possible (7)
    // and BERRY (2) current, 5 is left, which gives 1 and then 4.
    for (auto bits = static_cast<unsigned>(PossibleNeeds() & ~CurNeed()); bits != 0; bits &= bits - 1)
        listToGen.push_back(static_cast<ChildNeed>(1U << std::countr_zero(bits)));
    // With nothing else to choose from, the old wish stays.
    if (!listToGen.empty())
        Managers::family->curChildNeed = Random::Pick(listToGen);
    ChangeChildNeedEvent.Raise();
}

ChildNeed ChildNeedsSpawner::PossibleNeeds() const
{
    const bool isInForest = Managers::player->IsPlayerInForest();
    switch (Managers::family->childStageLvl()) {
    case FamilyManager::baby: return firstStageMask & (isInForest ? forestFoodMask : houseFoodMask);
    case FamilyManager::learningChild:
        return (firstStageMask | ChildNeed::WATER | ChildNeed::KILL_SPIDER)
            & ~(isInForest ? houseFoodMask : forestFoodMask);
    default: return {};
    }
}
