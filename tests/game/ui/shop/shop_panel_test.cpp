#include "engine/graphics/model_renderer.h"
#include "engine/system/host.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/ui/shop/shop_panel.h"
#include "game/ui/shop/skin_buyer.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/items_manager.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

SkinType ShownSkin(const TestGame& game)
{
    return game.The<ShopPanel>().curShopPage().type;
}

bool Wears(const TestGame& game, const std::string& model, const std::string& material)
{
    // Compares the material objects themselves, so an equal copy of the material would not pass.
    return game.The<ModelRenderer>(model).GetMaterial().Get() == Asset<Material>::Named(material).Get();
}

TEST(Shop, ASkinIsBoughtAndWornInTheMenuAndKeptThroughARestart)
{
    ShippedGame game("Menu");
    game.Run("call HolesManager.AddFood 50\ntap ShopButton\nwait 0.3");
    EXPECT_FALSE(game.IsShown("BuySkin"));
    // The page shown first is the skin already worn, so there is nothing to buy and nothing to put
    // on.
    EXPECT_FALSE(game.The<Button>("WearSkin").interactable);

    // One step back from the first page comes round to the last, the golden skin, which has no buy
    // button.
    game.Run("tap PrevSkin");
    EXPECT_EQ(ShownSkin(game), SkinType::Gold);
    EXPECT_FALSE(game.IsShown("BuySkin"));
    // Three steps lead from Gold past Simple and Gray to Laboratory, which costs more than 50, so
    // the food is untouched.
    game.Run("tap NextSkin\ntap NextSkin\ntap NextSkin\ntap BuySkin");
    EXPECT_EQ(Managers::holes->CurFood(), 50);
    EXPECT_TRUE(game.IsShown("VideoOffer")) << "a skin too dear is offered for a video";

    game.Run("tap PrevSkin\ntap BuySkin");
    // Gray costs 40, which leaves 10 of the 50.
    EXPECT_EQ(game.The<Text>("Purse/Amount").text, "10");
    EXPECT_FALSE(game.IsShown("BuySkin"));
    // Buying alone changes nothing about what is worn; that takes the tap on WearSkin.
    EXPECT_EQ(Managers::skin->curSkin, SkinType::Simple);
    game.Run("tap WearSkin");
    EXPECT_TRUE(game.IsShown("MenuWindow") && !game.IsShown("ShopWindow"));
    EXPECT_TRUE(Wears(game, "Glade/Mouse", "skin_gray"));

    game.Restart();
    EXPECT_TRUE(Wears(game, "Glade/Mouse", "skin_gray"));
}

TEST(Shop, InTheGameItStopsTheClockUntilTheSkinIsWorn)
{
    PlayerGame game("Interface: GameInterface");
    game.Run("call HolesManager.AddFood 100\ntap Interface/GameWindow/ShopButton\nwait 0.3");
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap NextSkin\ntap NextSkin\ntap NextSkin\ntap BuySkin\ntap WearSkin");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.IsShown("GameWindow") && game.IsShown("Body/Halo"));
    EXPECT_TRUE(Wears(game, "Body/Model", "skin_ghost"));
}

TEST(Shop, OnTheDesktopAVideoGivesTheDearestSkinAtOnce)
{
    ShippedGame game("Menu");
    game.Run("call HolesManager.AddFood 100\ntap ShopButton\nwait 0.3\ntap NextSkin\ntap NextSkin");
    EXPECT_EQ(ShownSkin(game), SkinType::Laboratory);
    EXPECT_FALSE(game.IsShown("VideoOffer")) << "no video for a skin that food can buy";
    game.Run("tap NextSkin\ntap NextSkin");
    // The offer is taken two pages before Knight, yet Knight is what it gives: the video goes by
    // price and not by the page in view.
    game.Run("tap VideoOffer");
    EXPECT_TRUE(Managers::skin->skinBuyer->IsSkinBuyed(SkinType::Knight));
    EXPECT_EQ(Managers::holes->CurFood(), 100);
    EXPECT_EQ(game.CountLogged("buySuccessHome"), 1);

    game.Run("tap NextSkin\ntap NextSkin\ntap WearSkin");
    EXPECT_EQ(Managers::skin->curSkin, SkinType::Knight);
}

TEST(Shop, AVideoIsOfferedForASkinTooDearAndPaysWhenTheHostSaysSo)
{
    // Static, because the member functions of a local class cannot use the ordinary local
    // variables around it.
    static int videos;
    struct VideoHost : Host {
        Value Call(std::string_view method, const Value& /*argument*/) override
        {
            videos += method == "openVideo";
            // Asked for the reward, this host says yes; to other calls it answers with an empty
            // value.
            return method == "getReward" ? Value(true) : Value();
        }
    };
    // A static keeps its count when the test is repeated in the same process.
    videos = 0;
    ShippedGame game("Menu");
    Host::Install(std::make_unique<VideoHost>());
    const SkinBuyer& buyer = *Managers::skin->skinBuyer;

    // Gray costs 40, just what there is, so no video is offered until the next page.
    game.Run("call HolesManager.AddFood 40\ntap ShopButton\nwait 0.3\ntap NextSkin");
    EXPECT_FALSE(game.IsShown("VideoOffer"));
    game.Run("tap NextSkin\ntap VideoOffer\nwait 1");
    EXPECT_EQ(videos, 1);
    // Opening the video gives nothing yet; the skin comes with the host's reply.
    EXPECT_FALSE(buyer.IsSkinBuyed(SkinType::Knight));
    Host::Reply("HostBridge", "RewardSuccess");
    EXPECT_TRUE(buyer.IsSkinBuyed(SkinType::Knight));

    game.Run("tap VideoOffer");
    // Leaves the scene between the tap and the reply, so the reward has to reach the buyer without
    // the shop panel.
    game.GoTo("LoadScene");
    Host::Reply("HostBridge", "RewardSuccess");
    EXPECT_TRUE(buyer.IsSkinBuyed(SkinType::Decorative)) << "the shop is gone, but the video was watched";
}

TEST(Shop, TheMenuKnowsHowMuchGoldCheeseTheGoldenSkinTakes)
{
    ShippedGame game("Menu");
    // The number of gold cheeses is read where no forest is loaded, and must match what the forest
    // itself then gives.
    const int promised = Managers::items->MaxGoldCheese();
    game.GoTo("ForestSummer");
    EXPECT_EQ(Managers::items->MaxGoldCheese(), promised);
}

} // namespace
