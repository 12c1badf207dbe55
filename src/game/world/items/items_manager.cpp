#include "game/world/items/items_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/save/saved_records.h"
#include "game/player/player_manager.h"
#include "game/world/by_type.h"

#include <algorithm>

REGISTER_COMPONENT(ItemsManager)

void ItemsManager::Init()
{
    for (const std::vector<bool>& points : specialItemsUsingState)
        authoredUsingSizes.push_back(points.size());
    authoredGoldCheese = goldCheeseState.size();
    Load("ItemsManager", {"specialItemsUsingState", "goldCheeseState", "iceCheeseState", "specialItemsActiveState"});
}

// A list made for other points would be put back whole when its scene starts, so it is as good as lost. Content that
// does not say how many points there are lets any list pass, and so does an empty one: a game saved before the cottage
// was first seen.
bool ItemsManager::IsSound(std::string_view key) const
{
    if (key == "goldCheeseState")
        return authoredGoldCheese == 0 || goldCheeseState.size() == authoredGoldCheese;
    if (key == "specialItemsUsingState") {
        return authoredUsingSizes.empty() || specialItemsUsingState.empty()
            || std::ranges::equal(specialItemsUsingState, authoredUsingSizes,
                                  [](const std::vector<bool>& points, size_t size) { return points.size() == size; });
    }
    return true;
}

std::optional<LoadSaveComponent::Taken> ItemsManager::TakeRecordList(std::string_view key,
                                                                     const LoadSaveComponent::SavedValues& saved)
{
    if (key != "specialItemsActiveState")
        return std::nullopt;
    return TakeRecordsByType(specialItemsActiveState, saved,
                             [](const SpecialItemState&, const SpecialItemState&) { return true; });
}

bool ItemsManager::IsSpecialItemActive(ItemType type) const
{
    const SpecialItemState* record = FindByType(specialItemsActiveState, type);
    return record && record->state;
}

int ItemsManager::CurGoldCheese() const
{
    return static_cast<int>(std::count(goldCheeseState.begin(), goldCheeseState.end(), false));
}

float ItemsManager::DisableRenderDist() const
{
    return Managers::player->IsPlayerInForest() ? ForestDisableRenderDist : HouseDisableRenderDist;
}

float ItemsManager::CurResetPrior() const
{
    return Managers::player->IsPlayerInForest() ? SpForestResetPrior : SpHouseResetPrior;
}
