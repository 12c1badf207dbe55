#pragma once

#include "engine/scene/component.h"
#include "game/ui/shop/skin_type.h"

/// What one skin costs in food.
struct SkinFoodPrice {
    SkinType type = SkinType::Simple;
    int m_foodPrice = 0;
    FIELDS(type, m_foodPrice)

    /// With the money bag's reduction.
    int FoodPrice() const;
    static bool IsMoneybagActive();
    static float Moneybag_SkinPriceReduce();
};

/// The ways to come by a skin: for food, as a prize, or for a rewarded video.
class SkinBuyer : public Component {
public:
    Event<SkinType> SkinBuyEvent;

    bool IsSkinBuyed(SkinType type) const;
    /// 0 for a skin that is not for sale.
    int GetSkinFoodPrice(SkinType type) const;
    bool IsSkinHaveFoodPrice(SkinType type) const { return GetSkinFoodPrice(type) > 0; }
    bool CanBuySkinFood(SkinType type) const;

    bool TryBuySkinFood(SkinType type);
    void GetFreeSkin(SkinType type);
    /// Grants the dearest skin not yet owned, whichever was asked for.
    bool TryBuySkinMoney(SkinType type);

private:
    FIELDS(skinFoodPrices)
    OPERATIONS(TryBuySkinFood, GetFreeSkin)

    void buySuccess(SkinType type);

    std::vector<SkinFoodPrice> skinFoodPrices;
};
