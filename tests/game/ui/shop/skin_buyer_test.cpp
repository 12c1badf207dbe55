/*
 * Tests the buying rules without the shop's windows, calling the skin buyer and dresser directly.
 * Both tests first put in their own price list, so the expected sums do not depend on the shipped
 * prices. Food buys the skin that is asked for, while a video picks one by price, and the dresser
 * accepts only what has been bought.
 */
#include "game/ui/shop/skin_buyer.h"

#include "game/core/managers.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Gold is listed without a price, and neither food nor a video gets it in these tests.
constexpr const char* prices = "set SkinBuyer.skinFoodPrices [{type: Gray, m_foodPrice: 20}, "
                               "{type: Home, m_foodPrice: 75}, {type: Ghost, m_foodPrice: 75}, {type: Gold}]";

TEST(Skins, AreBoughtOnceWithFoodAndOnlyThenWorn)
{
    TestGame game(withManagers);
    game.Run(prices);
    SkinBuyer& buyer = *Managers::skin->skinBuyer;
    // One short of the 75 that Home costs.
    Managers::holes->AddFood(74);
    EXPECT_FALSE(buyer.TryBuySkinFood(SkinType::Home));
    EXPECT_FALSE(buyer.TryBuySkinFood(SkinType::Gold));
    EXPECT_FALSE(Managers::skin->skinDresser->TryDressSkin(SkinType::Home));

    // With the moneybag statue built, the price is halved and rounded down: 75 becomes 37, which
    // the 74 can pay.
    std::ranges::find(Managers::holes->buildingsUpgradeState, ConstructionType::House_Moneybag_Statue,
                      &HolesManager::BuildingUpgradeState::type)
        ->curUpgrade = 0;
    EXPECT_TRUE(buyer.TryBuySkinFood(SkinType::Home));
    // The 37 left would pay once more, so the refusal comes from owning the skin already.
    EXPECT_FALSE(buyer.TryBuySkinFood(SkinType::Home));
    EXPECT_EQ(Managers::holes->CurFood(), 74 - 37);
    EXPECT_EQ(Managers::skin->curSkin, SkinType::Simple);
    EXPECT_TRUE(Managers::skin->skinDresser->TryDressSkin(SkinType::Home));
    EXPECT_EQ(Managers::skin->curSkin, SkinType::Home);
}

TEST(Skins, AVideoGrantsTheDearestOneLeft)
{
    TestGame game(withManagers);
    game.Run(prices);
    std::vector<SkinType> granted;
    Managers::skin->skinBuyer->SkinBuyEvent.Subscribe(&game, [&](SkinType type) { granted.push_back(type); });
    // Four videos bring three grants. Home and Ghost cost the same and come in the order of the
    // list, Gray follows, and the last video finds nothing left. The type passed in does not
    // decide the grant.
    for (int video = 0; video < 4; ++video)
        Managers::skin->skinBuyer->TryBuySkinMoney(SkinType::Gray);
    EXPECT_EQ(granted, (std::vector{SkinType::Home, SkinType::Ghost, SkinType::Gray}));
}

} // namespace
