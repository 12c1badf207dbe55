/*
 * Works out food prices and hands out skins, with ownership kept in the skin manager's records.
 * Both food purchases and video rewards end in GetFreeSkin, the one place here that marks a skin
 * as owned and raises SkinBuyEvent.
 */
#include "game/ui/shop/skin_buyer.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"

#include <algorithm>

REGISTER_COMPONENT(SkinBuyer)

bool SkinFoodPrice::IsMoneybagActive()
{
    return Managers::holes->IsStatueBuilt(ConstructionType::House_Moneybag_Statue);
}

float SkinFoodPrice::Moneybag_SkinPriceReduce()
{
    return Managers::holes->moneybag_skinPriceReduce;
}

int SkinFoodPrice::FoodPrice() const
{
    const float factor = IsMoneybagActive() ? Moneybag_SkinPriceReduce() : 1;
    // The reduction is the factor itself, and the fraction is cut off: a price of 25 with a factor
    // of 0.5 costs 12. A result of 0 counts as not for sale.
    return static_cast<int>(static_cast<float>(m_foodPrice) * factor);
}

bool SkinBuyer::IsSkinBuyed(SkinType type) const
{
    return Managers::skin->StateOf(type).isBuyed;
}

int SkinBuyer::GetSkinFoodPrice(SkinType type) const
{
    const auto price = std::ranges::find(skinFoodPrices, type, &SkinFoodPrice::type);
    return price == skinFoodPrices.end() ? 0 : price->FoodPrice();
}

bool SkinBuyer::CanBuySkinFood(SkinType type) const
{
    return IsSkinHaveFoodPrice(type) && !IsSkinBuyed(type) && Managers::holes->CurFood() >= GetSkinFoodPrice(type);
}

bool SkinBuyer::TryBuySkinFood(SkinType type)
{
    if (!CanBuySkinFood(type))
        return false;
    // Food is spent before the skin is granted, so that ShopPanel::Refresh, which answers
    // SkinBuyEvent, shows the reduced store.
    Managers::holes->SpendFood(GetSkinFoodPrice(type));
    GetFreeSkin(type);
    return true;
}

void SkinBuyer::GetFreeSkin(SkinType type)
{
    // Ownership is set before the event, and granting an owned skin again raises nothing.
    if (!std::exchange(Managers::skin->StateOf(type).isBuyed, true))
        SkinBuyEvent.Raise(type);
}

bool SkinBuyer::TryBuySkinMoney(SkinType type)
{
    buySuccess(type);
    return true;
}

void SkinBuyer::buySuccess(SkinType type)
{
    Log::Info("buySuccess" + NameOf(type));
    const SkinFoodPrice* dearest = nullptr;
    for (const SkinFoodPrice& price : skinFoodPrices)
        if (!IsSkinBuyed(price.type) && price.FoodPrice() > (dearest ? dearest->FoodPrice() : 0))
            dearest = &price;
    if (dearest)
        GetFreeSkin(dearest->type);
}
