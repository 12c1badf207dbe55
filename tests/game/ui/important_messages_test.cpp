/*
 * Checks that a new message hides the one before it and that closing the window hides the last,
 * using two plain components that just remember whether they were shown.
 */
#include "game/ui/windows/important_messages_panel.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

struct Message : Component, IImportantMessageUI {
    bool IsShowing() const override { return isShowing; }
    void Show() override { isShowing = true; }
    void Hide() override { isShowing = false; }

    bool isShowing = false;
};

TEST(ImportantMessages, OnlyTheLatestShowsAndNoneOutlastsTheWindow)
{
    TestGame game("Hud: { Window: {}, ImportantMessagesPanel: {} }");
    Message& first = game.Target("Hud").AddComponent<Message>();
    Message& second = game.Target("Hud").AddComponent<Message>();
    // Both messages are already on the object when the panel is initialized, and their events are
    // raised after that.
    game.The<ImportantMessagesPanel>().OnInitializeUI();

    first.ShowEvent.Raise(first);
    second.ShowEvent.Raise(second);
    EXPECT_FALSE(first.isShowing);
    EXPECT_TRUE(second.isShowing);
    game.The<Window>().BackClose(false);
    EXPECT_FALSE(second.isShowing);
}

} // namespace
