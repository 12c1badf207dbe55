/*
 * Lets a bot play the shipped game and checks that it gets on and gets out of trouble. The first
 * test takes one planner from a new game to the first child, restarting after each stage. The
 * others set up one awkward situation in a single scene and then hand it to a bot or a planner.
 * Several send the player's diary to a string stream, which either explains a failure or must stay
 * empty to show that nothing went wrong.
 */
#include "drive/autoplay/errands.h"
#include "drive/autoplay/planner.h"
#include "drive/autoplay/walking.h"
#include "game/core/managers.h"
#include "game/player/actions/player_picker.h"
#include "game/player/player_manager.h"
#include "game/ui/windows/window.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Play time is counted in seconds, so 18 * minute is 1080.
constexpr double minute = 60;

/// What a player would miss after a restart.
std::string Progress(TestGame& game)
{
    // The answers come back as one text, so a change in one of the seven values makes two
    // snapshots differ.
    return game.Run("get PlayerManager.levelingData.curLevel\n"
                    "get PlayerManager.levelingData.curExp\n"
                    "get HolesManager.storageResources\n"
                    "get HolesManager.buildingsUpgradeState\n"
                    "get SeasonManager.curSeason\n"
                    "get FamilyManager.haveWife\n"
                    "get FamilyManager.childLevelingData");
}

} // namespace

TEST(Autoplay, PlaysFromANewGameToTheFirstChildAcrossRestarts)
{
    // The windows are wide: they catch a game that has become a rush or a grind, not a change of scenery.
    const struct {
        const char* milestone;
        // Both count from the start of the new game, not from the stage before.
        double earliest, latest;
    } stages[] = {
        {"first nest", 1 * minute, 10 * minute},    {"level 5", 5 * minute, 15 * minute},
        {"level 10", 18 * minute, 45 * minute},     {"marriage", 18 * minute, 90 * minute},
        {"first child", 30 * minute, 150 * minute},
    };

    TestGame game;
    Autoplay::Planner player(game);
    Autoplay::Diary& diary = player.GetDiary();
    std::ostringstream story;
    diary.out = &story;

    for (const auto& [milestone, earliest, latest] : stages) {
        // PlayUntil takes the time that is left, not the deadline: a player who got to level 5
        // after 8 minutes has 45 - 8 = 37 more for level 10. A stage that is not reached ends the
        // test, since the later ones build on it.
        ASSERT_TRUE(player.PlayUntil(milestone, latest - diary.Played())) << milestone << "\n"
                                                                          << story.str() << diary.Summary();
        EXPECT_GT(diary.When(milestone), earliest) << milestone;

        // Read before the restart. The same planner and diary then go on to the next stage with
        // the restarted game.
        const std::string before = Progress(game);
        game.Restart();
        game.Run("until-scene Menu");
        EXPECT_EQ(Progress(game), before) << "after " << milestone;
    }
    // These two have no time window; it is enough that they happened somewhere on the way.
    EXPECT_TRUE(diary.When("cottage")) << story.str();
    EXPECT_TRUE(diary.When("first winter")) << story.str();
}

TEST(Autoplay, ClosesTheWindowsThatItMeetsAndPlaysOn)
{
    const struct {
        const char* scene;
        const char* taps;
    } cases[] = {
        {"Menu", "tap ShopButton\ntap NextSkin"},
        {"Menu", "tap AchievementsButton"},
        {"ForestSummer", "tap GameWindow/ShopButton\ntap NextSkin"},
        {"ForestSummer", "tap PauseButton\ntap MenuButton\ntap ShopButton"},
    };
    // In the forest the bot takes control before the taps, so that they meet a game in play. On
    // the menu the windows open first, and the bot has to get from there into the game.
    for (const auto& [scene, taps] : cases) {
        SCOPED_TRACE(taps);
        ShippedGame game(scene);
        Autoplay::Bot bot(game);
        if (std::string_view(scene) != "Menu")
            bot.TakeControl();
        game.Run(std::string(taps) + "\nwait 0.5");
        EXPECT_NO_THROW(bot.TakeControl());
        EXPECT_TRUE(game.IsShown("GameWindow"));
        // Showing the game window is not enough: time must also run at its normal speed again.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(Autoplay, GetsPastEveryWindowThatAPlayerCanClose)
{
    // These close themselves, or end the game.
    const std::set<std::string> closedByTheGame = {"GameWindow", "ImportantEventsWindow", "PreviewWindow",
                                                   "ExceptionWindow"};
    ShippedGame game("ForestSummer");
    Autoplay::Bot bot(game);
    bot.TakeControl();
    // Inactive windows are included, since a window that is not open would otherwise not be found.
    for (const Window* window : Scenes::FindComponents<Window>(Inactive::Include)) {
        const std::string name = window->Object().Name();
        if (closedByTheGame.contains(name))
            continue;
        SCOPED_TRACE(name);
        Window& gameWindow = game.The<Window>("GameWindow");
        // The game window is closed once the other has opened, so finding it shown afterwards
        // means that the bot brought it back. One game serves for the whole loop, so each window
        // is met in the state that the last one left.
        game.The<Window>(name).Open(&gameWindow);
        gameWindow.BackClose(false);
        game.Run("wait 0.5");
        EXPECT_NO_THROW(bot.TakeControl());
        EXPECT_TRUE(game.IsShown("GameWindow") && !game.IsShown(name));
    }
}

TEST(Autoplay, ClimbsOverTheSideOfARampWithoutDroppingOff)
{
    ShippedGame game("House");
    game.SilenceHelp();
    game.Target("Wildlife").SetActive(false);
    // Something to fetch from the bed, which the scarf leads up to. From the south, the path steps over its side.
    SceneObject& goal = game.Target("Bedroom/Drawing");
    // The goal lies at height 10 and the walk starts at height 0. Ending within 0.2 of 10 shows
    // that the player is still up there and has not dropped off.
    goal.SetPosition({27.5f, 10, 129});
    game.Run("wait 0.5\nplace 40 0 110 20");

    Autoplay::Bot bot(game);
    std::ostringstream mishaps;
    bot.diary.out = &mishaps;
    bot.TakeControl();
    Autoplay::WalkTo(bot, *goal.Components().front(), {}, Autoplay::Wary::No);
    EXPECT_EQ(mishaps.str(), "");
    EXPECT_NEAR(Managers::player->playerGO->Position().y, 10, 0.2f);
}

TEST(Autoplay, StepsOffASlopeToPutThingsDown)
{
    ShippedGame game("House");
    game.SilenceHelp();
    game.Target("Wildlife").SetActive(false);
    game.Run("wait 0.5\nwalk-to Paper\ntap PickDropButton\nwait 0.5");
    // The book is a hump to scramble over, and this far up its side is too steep to leave paper on.
    game.Target("Gnawable2").SetPosition({64, 0, 113});
    // This is 1.5 units to the side of the book's centre, on its slope.
    game.Run("wait 0.5\nplace 65.5 0.5 113 90\nwait 1");
    const PlayerPicker& picker = game.The<PlayerPicker>();
    // Both must hold at the start, or EmptyPaws would have nothing difficult to do and the test
    // would pass for no reason.
    ASSERT_TRUE(picker.IsItemPicked());
    ASSERT_FALSE(picker.IsInclineValid()) << TestGame::Mouse().Position().y;

    Autoplay::Bot bot(game);
    std::ostringstream mishaps;
    bot.diary.out = &mishaps;
    bot.TakeControl();
    EXPECT_NO_THROW(Autoplay::EmptyPaws(bot));
    EXPECT_FALSE(picker.IsItemPicked());
    EXPECT_EQ(mishaps.str(), "");
}

TEST(Autoplay, PutsOffAnErrandThatAGreyButtonKeepsFailing)
{
    ShippedGame game("House");
    game.SilenceHelp();
    game.Target("Wildlife").SetActive(false);
    // Paper that can be put down nowhere fails every errand that wants the paws empty.
    game.Run("wait 0.5\nwalk-to Paper\ntap PickDropButton\nwait 0.5\nset PlayerPicker.inclineMaxAngle -1");

    // Even level ground, at an angle of 0, is steeper than the limit of -1. The result is dropped
    // because reaching something is not the point: the planner has up to five minutes in which no
    // exception may escape.
    Autoplay::Planner player(game);
    std::ostringstream story;
    player.GetDiary().out = &story;
    EXPECT_NO_THROW((void)player.PlayUntil("", 5 * minute)) << story.str();
}
