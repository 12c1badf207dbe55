/*
 * Follows the tutorial through a mouse's life and checks which help chains open, in what order and
 * how often. Pupil is a game that can change location, grow by levels and page through the open
 * help with ExpectChains. The tests bring about an event and then hand over the text keys expected
 * to begin each chain. ExpectChains also closes what it reads, so that the next event starts from
 * the plain game window.
 */
#include "engine/widgets/text.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/text/locale.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<std::string>;
using enum LocationType;

class Pupil : public PlayerGame {
public:
    Pupil()
        : PlayerGame("Interface: GameInterface")
    {
    }

    void Enter(LocationType location) const { The<PlayerTeleporter>().ChangeLoc(location); }

    static void GrowTo(int level)
    {
        // Goes up level by level, so milestones on the way are passed and not skipped. A player
        // already at this level is left alone.
        while (Managers::player->levelingData.curLevel < level)
            Managers::player->levelingData.LevelUp();
    }

    /// Pages through whatever chains open, and expects them to begin with these texts.
    void ExpectChains(const Keys& firstPages, const char* when)
    {
        Keys read, expected;
        // The wait after each close gives the next chain time to open. The limit of 9 ends the
        // loop if a chain keeps coming back.
        for (Wait(0.3f); IsShown("HelpWindow") && read.size() < 9; Run("tap HelpClose\nwait 0.3")) {
            read.push_back(The<Text>("HelpWindow/Info").text);
            // The close button is only on the last page, so the pages are turned until there is no
            // next one.
            while (IsShown("HelpNext"))
                Run("tap HelpNext");
        }
        for (const std::string& key : firstPages)
            expected.push_back(Oskren::LocaleString{key}.Value());
        // Compares order and number as well, so an unexpected chain fails, and an empty list means
        // that none may open.
        EXPECT_EQ(read, expected) << when;
        EXPECT_TRUE(IsShown("GameWindow")) << when;
    }
};

TEST(Tutorial, TheFirstStepOpensPagesThatAreTurnedBothWays)
{
    Pupil game;
    const auto buttons = [&] {
        std::string shown;
        for (const std::string name : {"Back", "Next", "Close"})
            shown += game.IsShown("Help" + name) ? name : "";
        return shown;
    };
    game.Run("key W 0.1\nwait 0.3");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(buttons(), "Next");
    EXPECT_TRUE(game.IsShown("TwoPictures"));
    game.Run("tap HelpNext");
    EXPECT_EQ(buttons(), "BackNext");
    EXPECT_TRUE(game.IsShown("OnePicture") && !game.IsShown("TwoPictures"));
    game.Run("tap HelpBack");
    EXPECT_EQ(buttons(), "Next");
    // Four turns from the first page reach the last, so the chain has five pages.
    game.Run("tap HelpNext\ntap HelpNext\ntap HelpNext\ntap HelpNext");
    EXPECT_EQ(buttons(), "BackClose");
    // A second step must not open the chain again.
    game.Run("tap HelpClose\nkey W 0.1");
    EXPECT_TRUE(game.IsShown("GameWindow"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Tutorial, EachMilestoneOfALifeOpensItsChainOnce)
{
    Pupil game;
    game.Run("key W 0.1");
    game.ExpectChains({"introduceIU1Info"}, "the first step");
    // The burrow is entered twice before anything is read, and still only one chain may come of
    // it.
    for (const LocationType location : {ForestHole_Lobby, ForestHole_Storage, Forest, ForestHole_Lobby})
        game.Enter(location);
    game.ExpectChains({"holeIU1Info"}, "in and out of the burrow");
    // All the levels come at once, so the chains they open must queue up one behind the other.
    Pupil::GrowTo(20);
    game.ExpectChains({"cottageIU1Info", "getSpouseIU1Info", "makeChildIU1Info"}, "many levels at once");

    FamilyManager::ChildLevelingData& child = Managers::family->childLevelingData;
    for (const char* chain : {"feedChildIU1Info", "teachChildIU1Inf", "adultChildIU1Info"}) {
        // Each large gain carries the child to its next stage, and the chain is read before the
        // next gain.
        child.ExpGain(1e6f);
        game.ExpectChains({chain}, "the child grows");
    }
    child.Release();
    game.ExpectChains({"childGoneIU1Info"}, "the child leaves");

    // The hint for the cottage comes on three visits and not on the fourth. The restart in between
    // shows that the count is kept with the saved game.
    for (int visit = 1; visit <= 4; ++visit) {
        game.Enter(House_Lobby);
        game.Enter(House);
        game.ExpectChains(visit <= 3 ? Keys{"cottageGameplayIU1Info"} : Keys{}, "into the cottage");
        game.Enter(Forest);
        game.Restart();
        game.Frame();
    }
}

TEST(Tutorial, TheFirstStepInASceneRecallsTheMostPressingThing)
{
    // The values are strings because they are pasted into the script. At level 20, a married mouse
    // that has not seen the cottage is sent there, and one that has is told about a child; at
    // level 14 nothing is pressing.
    const struct {
        const char* visited;
        const char* level;
        const char* isMarried;
        Keys chains;
    } cases[] = {
        {"Forest", "20", "false", {"introduceIU1Info"}},
        {"ForestHole_Lobby", "4", "false", {}},
        {"ForestHole_Lobby", "20", "false", {"getSpouseIU1Info"}},
        {"ForestHole_Lobby", "20", "true", {"cottageIU1Info"}},
        {"House_Lobby", "20", "true", {"makeChildIU1Info"}},
        {"House_Lobby", "14", "true", {}},
    };
    for (const auto& [visited, level, isMarried, chains] : cases) {
        // A new game for each case, so that the key press below is the first step in its scene.
        Pupil game;
        game.Run(std::string("set PlayerManager.visitedLocations ") + visited + "\nset FamilyManager.haveWife "
                 + isMarried + "\nset PlayerManager.levelingData.curLevel " + level + "\nkey W 0.1");
        game.ExpectChains(chains, visited);
    }
}

TEST(Tutorial, AChainWaitsWhileAnotherWindowHasTheScreen)
{
    Pupil game;
    // Going to sleep takes the screen, so neither the game nor the help window shows while the
    // levels come in.
    game.Press(Oskren::Input::isSleepAction);
    Pupil::GrowTo(5);
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsShown("HelpWindow") || game.IsShown("GameWindow"));
    // The chain opens by itself once the sleep is over, and the test stops here if it has not come
    // within 10 seconds.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("HelpWindow"); }, 10));
    game.ExpectChains({"cottageIU1Info"}, "after the sleep");
}

} // namespace
