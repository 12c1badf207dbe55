/*
 * Plays the quest interface in a running game through its own buttons and keys, then reads back
 * what the named texts and widgets show. The fixture switches one panel off and waits three
 * seconds, so its tests begin with the first quest already announced and the drawer shut. The last
 * test needs a journey between scenes and builds a different game for it.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/quests/quest_behaviour.h"
#include "game/quests/quest_spawner.h"
#include "game/ui/quests/quest_buttons.h"
#include "game/ui/tutorial/auxiliary_iuc_panel.h"
#include "game/world/burrow/holes_manager.h"
#include "support/player_game.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace {

class QuestInterface : public testing::Test {
protected:
    QuestInterface()
    {
        game.The<AuxiliaryIUCPanel>().SetEnabled(false);
        game.Wait(3);
    }

    std::string Reads(const char* name) const { return game.The<Text>(name).text; }
    bool IsOpen() const { return game.The<QuestPanelOpenButton>().isOpened; }

    PlayerGame game{"Interface: GameInterface"};
};

TEST_F(QuestInterface, AnnouncesTheFirstQuestThenHelpsWithItAndSkipsIt)
{
    EXPECT_TRUE(game.IsShown("NewQuestPopup/Popup") && game.IsShown("QuestArrow") && game.IsShown("Signal"));
    EXPECT_EQ(Reads("NewQuestPopup/Name"), "Enter the hole");
    EXPECT_EQ(Reads("QuestTracker/Count"), "0 / 1");
    EXPECT_ANY_THROW(game.Run("tap QuestCancelButton")) << "the drawer is shut";

    game.Run("tap QuestOpenButton\nwait 3");
    EXPECT_FALSE(game.IsShown("NewQuestPopup/Popup") || game.IsShown("QuestArrow") || game.IsShown("Signal"));
    EXPECT_EQ(Reads("ChainDrawer/Name"), "Your new home");
    game.Run("tap QuestHelpButton\nwait 0.3");
    EXPECT_TRUE(Reads("HelpWindow/Info").starts_with("Your burrow lies"));

    game.Run("tap HelpClose\nwait 0.3\ntap QuestCancelButton\nwait 0.5");
    EXPECT_FALSE(game.IsShown("QuestTracker") || IsOpen());
    game.Wait(3);
    EXPECT_TRUE(Reads("QuestTracker/Name").starts_with("Gather"));
    EXPECT_FALSE(game.IsShown("QuestArrow"));
    // One of each kind is stored and the count still reads 1, so the check holds whichever of the
    // two the quest gathers.
    Managers::holes->AddResource(ItemType::Hay, 1);
    Managers::holes->AddResource(ItemType::Branch, 1);
    EXPECT_EQ(Reads("QuestTracker/Count"), "1 / 3");

    game.Run("call LanguagePanel.RussianButton");
    EXPECT_TRUE(Reads("QuestTracker/Name").starts_with("收集"));
}

TEST_F(QuestInterface, ClosesOnlyAfterAnUnbrokenRun)
{
    // Two runs of 2 seconds with a rest between them make 4 in all, yet the drawer stays open; the
    // single run of 3.5 shuts it.
    game.Run("tap QuestOpenButton\nkey W 2\nwait 1\nkey W 2\nwait 1");
    EXPECT_TRUE(IsOpen());
    game.Run("key W 3.5");
    EXPECT_FALSE(IsOpen());
}

TEST_F(QuestInterface, AQuestThatCompletesInsideItsOwnStartLeavesOnlyItsSplash)
{
    game.Run("set PlayerManager.curSatietyPercent 0.3\nset SatisfyHungerQuest._needProgress 10");
    const auto isDone = [&] {
        // Polling also plays: cancel is held down while there is no splash, which skips quest
        // after quest until one completes by itself. The poll that sees the splash lets go again,
        // so that the skipping ends there.
        Oskren::Input::IsQuestCancelPressed = !game.IsShown("QuestSplash");
        return game.IsShown("QuestSplash");
    };
    ASSERT_TRUE(game.WaitUntil(isDone, 20));
    EXPECT_EQ(Reads("QuestSplash/Name"), "+30");
    EXPECT_FALSE(game.IsShown("NewQuestPopup/Popup"));

    // The splash has had 1 second before the pause and is gone 1.2 after it, so the five paused
    // seconds must not count.
    game.Run("set PlayerManager.curSatietyPercent 1\nwait 1\ntap PauseButton\nwait 5\ntap ResumeButton");
    EXPECT_TRUE(game.IsShown("QuestSplash")) << "it waits out a pause";
    game.Wait(1.2f);
    EXPECT_FALSE(game.IsShown("QuestSplash") || game.IsShown("QuestTracker") || game.IsShown("QuestArrow"));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("QuestTracker"));
}

TEST(QuestPanel, ShowsAQuestThatBeganInTheSceneBefore)
{
    QuestGame game;
    // The quest is current before the journey, so the new scene's panel has to find it already
    // running.
    ASSERT_TRUE(game.SkipTo(QuestId::ForestHoleEnter));
    game.Travel();
    EXPECT_EQ(game.The<Text>("QuestTracker/Name").text, "Enter the hole");
    EXPECT_TRUE(game.The<Button>("QuestOpenButton").interactable);
}

} // namespace
