/*
 * Performs the deeds that earn achievements and checks the percentage that reaches the social
 * service. The helpers return deeds as functions, so a table can hold them and run them later, in
 * order, against one world. Most change the game state and then fire the achievement event that
 * has it evaluated. Other tests look at the screens in the menu, and at a game without a signed-in
 * service, where deeds are counted locally but not sent.
 */
#include "engine/system/social.h"
#include "engine/widgets/text.h"
#include "game/core/services/service_manager.h"
#include "game/family/family_manager.h"
#include "game/ui/shop/skin_buyer.h"
#include "game/world/items/items_manager.h"
#include "support/shipped_game.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

using Oskren::Input;

namespace {

using Deed = std::function<void()>;

double Progress(const std::string& name)
{
    return Social::Get().Progress("achievement_" + name);
}

Deed Fire(AchievementType type, int times = 1, ItemType item = ItemType::None)
{
    // Captured by value, because the deed is run long after the arguments are gone.
    return [=] {
        for (int time = 0; time < times; ++time)
            Input::FireAchievementEvent(type, ItemAchievementEventArgs(item, 50));
    };
}

Deed Finish(ConstructionType types)
{
    return [types] {
        // The types form a mask. Buildings in it go to their highest upgrade and the others keep
        // theirs, so successive deeds add up.
        for (auto& building : Managers::holes->buildingsUpgradeState)
            building.curUpgrade = HasAny(building.type, types) ? building.maxUpgrade : building.curUpgrade;
        Input::FireAchievementEvent(AchievementType::UpgradeBuilding);
    };
}

Deed GrowTo(int level)
{
    return [level] {
        // The gain is worked out anew in each pass, since maxExp changes with the level. With a
        // boost of 2.8, a quarter becomes 0.7 of a level, still less than one. A level already
        // reached needs no pass.
        for (LevelingData& leveling = Managers::player->levelingData; leveling.curLevel < level;)
            leveling.ExpGain(leveling.maxExp / 4); // so that no boost can skip a level
    };
}

Deed FindCheese(std::vector<bool> left)
{
    return [left] {
        // True stands for a piece not yet found, so one false among four gives 25 percent.
        Managers::items->goldCheeseState = left;
        Input::FireAchievementEvent(AchievementType::GoldCorn);
    };
}

Deed Love(float wife)
{
    return [wife] {
        Managers::family->curWifeLove = wife * Managers::family->maxWifeLove;
        Input::FireAchievementEvent(AchievementType::HappyFamily);
    };
}

Deed Taste(ItemType kinds)
{
    return [kinds] {
        // HasAny serves as the number of times, 1 for a kind in the mask and 0 for the rest.
        for (const ItemType kind : EnumValues<ItemType>())
            Fire(AchievementType::Eating, HasAny(kind, kinds), kind)();
    };
}

// The cases share one world and build on each other, so their order matters. Experienced starts at
// 25 percent because newbie has already brought the mouse to level 5 of 20, and soldier reaches 40
// percent with the five kills of squaddie and one more, 6 of 15.
TEST(Achievements, EachIsReportedOnTheWayEarnedAndKeptOverARestart)
{
    using Type = AchievementType;
    using enum ConstructionType;
    SmallWorld world;
    const Deed nothing = [] {};
    const auto enter = [&](LocationType place) { return [&world, place] { world.Enter(place); }; };
    const Deed playForEightHours = [&] {
        // Eight hours are 28,800 seconds. The clock is set 15 short of that, and the wait carries
        // it past.
        world.Run("set ServiceManager.achievementsData.thankYouElapsedSeconds 28785");
        world.Wait(31);
    };
    const struct {
        const char* name;
        Deed partly;
        double percent;
        Deed wholly;
    } cases[] = {
        {"home_sweet_home", enter(LocationType::House), 0, enter(LocationType::House_Lobby)},
        {"gold_rush", FindCheese({false, true, true, true}), 25, FindCheese({false, false, false, false})},
        {"marriage", nothing, 0, Fire(Type::Marriage)},
        {"love", Fire(Type::Love, 15), 50, Fire(Type::Love, 15)},
        {"genes", nothing, 0, Fire(Type::Genes)},
        {"responsible_parents", nothing, 0, Fire(Type::ResponsibleParents)},
        {"happy_family", Love(0.9f), 0, Love(1)},
        {"the_first_brick", Fire(Type::TheFirstBrick), 0, Finish(Forest_Heart_Statue)},
        {"deep_sleep", nothing, 0, Finish(House_Bedroom_Nest)},
        {"jacuzzi", nothing, 0, Finish(Forest_WaterStorage_Statue)},
        {"mole", Finish(Forest_HoleEntrance1 | Forest_HoleEntrance2 | Forest_HoleEntrance4), 0,
         Finish(Forest_HoleEntrance3)},
        {"mr_dollar", nothing, 0, Finish(House_Moneybag_Statue)},
        {"apartment_in_the_wall", Finish(House_SpoungeDuck_Statue | House_Mousetrap_Statue | House_HoleEntrance1), 0,
         Finish(House_HoleEntrance2)},
        {"hard_worker", Finish(~House_Storage), 0, Finish(House_Storage)},
        {"little_monster", nothing, 0, Fire(Type::LittleMonster)},
        {"newbie", GrowTo(4), 80, GrowTo(5)},
        {"experienced", nothing, 25, GrowTo(20)},
        {"oldtimer", nothing, 40, GrowTo(50)},
        {"real_mouse", GrowTo(60), 80, GrowTo(75)},
        {"true_gamer", nothing, 75, GrowTo(100)},
        {"squaddie", Fire(Type::Kill, 4), 80, Fire(Type::Kill)},
        {"soldier", Fire(Type::Kill), 40, Fire(Type::Kill, 10)},
        {"gatherer", Fire(Type::CollectItem, 3, ItemType::Corn), 10, Fire(Type::CollectItem, 40, ItemType::Bread)},
        {"cleaner", Fire(Type::CollectItem, 3, ItemType::Hay), 50, Fire(Type::CollectItem, 4, ItemType::Coin)},
        {"gourmet", Taste(~ItemType::CatFood), 0, Taste(ItemType::CatFood)},
        {"glutton", Fire(Type::Eating, 130, ItemType::Corn), 50, Fire(Type::Eating, 151, ItemType::Corn)},
        {"forest_owner", nothing, 0, playForEightHours},
    };
    for (const auto& each : cases) {
        each.partly();
        EXPECT_NEAR(Progress(each.name), each.percent, 0.001) << each.name;
        each.wholly();
        EXPECT_EQ(Progress(each.name), 100) << each.name;
    }
    // Squaddie needs five kills, so 300 percent stands for fifteen, while the cases above make
    // sixteen.
    EXPECT_EQ(world.CountLogged("achievement_squaddie state:True, progress:300 "), 2);
    // The clock stops at exactly eight hours although the wait ran on beyond them.
    EXPECT_EQ(world.Number("ServiceManager.achievementsData.thankYouElapsedSeconds"), 8 * 3600);
    const std::string record = world.Run("get ServiceManager.achievementsData");
    // No flag in the saved record may still be unset once the table is done.
    EXPECT_EQ(record.find("false"), std::string::npos) << record;

    // After loading, the record must be identical and the service must still show full progress,
    // without newbie being reported again.
    world.SaveAndRestart();
    EXPECT_EQ(world.CountLogged("achievement_newbie"), 0) << "the full report is made once";
    EXPECT_EQ(world.Run("get ServiceManager.achievementsData"), record);
    // The Gold skin is expected to be owned by now, and to stay so over the restart.
    EXPECT_TRUE(world.The<SkinBuyer>().IsSkinBuyed(SkinType::Gold));
    for (const auto& each : cases)
        EXPECT_EQ(Progress(each.name), 100) << each.name;

    Scenes::Load("Menu");
    world.Run("wait 0.5\ntap AchievementsButton");
    EXPECT_EQ(world.The<Text>("Earned").text, "28 / 28") << "every card knows its achievement";
}

TEST(Achievements, TheMenuOpensBothScreensWithWhatWasReported)
{
    ShippedGame game("Menu");
    GrowTo(4)();
    Managers::service->storageResBrought = 17;
    game.Run("tap AchievementsButton\nwait 0.3");
    // Level 4 is 80 percent of the five levels for newbie, and 4 percent of the hundred for the
    // award on the page before.
    EXPECT_EQ(game.The<Text>("NewbieAward/Percent").text, "80%");
    game.Run("tap PreviousPage");
    EXPECT_EQ(game.The<Text>("TrueGamerAward/Percent").text, "4%");

    game.Run("tap Close\ntap LeaderboardButton\nwait 0.3");
    // The leaderboards show plain numbers, the level and the resources brought to the storage, not
    // percentages.
    EXPECT_EQ(game.The<Text>("LevelBoard/Score").text, "4");
    EXPECT_EQ(game.The<Text>("ResourcesBoard/Score").text, "17");
    game.Run("tap Close\ntap PlayButton");
}

TEST(Achievements, CountWithoutAServiceButNothingIsSentOrOpened)
{
    ShippedGame game("Menu");
    // Puts the plain base service in place of the one the game was using.
    Social::Install(std::make_unique<Social>());
    game.Run("set GPInit.isAuthenticated false");
    Fire(AchievementType::Marriage)();
    // The deed is remembered in the game's own data even though nobody is signed in.
    EXPECT_TRUE(Managers::service->achievementsData.marriageState);
    game.Run("tap LeaderboardButton\ntap AchievementsButton");
    // Each of the two buttons logs the missing sign-in instead of opening its screen.
    EXPECT_EQ(game.CountLogged("AUTH False"), 2);
    // The counts are added up, so zero means that neither kind of message was sent.
    EXPECT_EQ(game.CountLogged("leaderboard_") + game.CountLogged("achievement_marriage"), 0);
}

} // namespace
