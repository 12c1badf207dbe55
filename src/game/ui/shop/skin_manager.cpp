/*
 * Sets up and restores the ownership records, and changes the worn skin only to one that is owned.
 */
#include "game/ui/shop/skin_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/save/saved_records.h"
#include "game/ui/shop/skin_buyer.h"

#include <algorithm>

REGISTER_COMPONENT(SkinManager, SkinDresser)

void SkinManager::Init()
{
    Load("SkinManager", {"curSkin", "skinBuyStates", "isBannerExist"});
}

std::vector<SkinBuyState> SkinManager::StatesOfNewGame()
{
    std::vector<SkinBuyState> states;
    // One record per enum value, in order, because StateOf uses the value as an index. Only Simple
    // is owned from the start.
    for (const SkinType type : EnumValues<SkinType>())
        states.push_back({type, type == SkinType::Simple});
    return states;
}

std::optional<LoadSaveComponent::Taken> SkinManager::TakeRecordList(std::string_view key,
                                                                    const LoadSaveComponent::SavedValues& saved)
{
    if (key != "skinBuyStates")
        return std::nullopt;
    return TakeRecordsByType(skinBuyStates, saved, [](const SkinBuyState&, const SkinBuyState&) { return true; });
}

bool SkinDresser::TryDressSkin(SkinType type)
{
    if (!Managers::skin->StateOf(type).isBuyed)
        return false;
    // Stored before the event, because ShopPanel::Refresh reads curSkin again and does not use the
    // skin passed along.
    Managers::skin->curSkin = type;
    SkinDressEvent.Raise(type);
    return true;
}
