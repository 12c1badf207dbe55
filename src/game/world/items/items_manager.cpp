#include "game/world/items/items_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/by_type.h"

#include <algorithm>

REGISTER_COMPONENT(ItemsManager)

void ItemsManager::Init()
{
    Load("ItemsManager", {"specialItemsUsingState", "goldCheeseState", "iceCheeseState", "specialItemsActiveState"});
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
