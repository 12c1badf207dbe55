// What the player is told when their save cannot be written on the way out, or cannot be read at the start.

#include "engine/system/application.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// The shipped game, with a bare game scene behind its pause window.
Driver::Options WithBareForest()
{
    Driver::Options options;
    options.files["scenes/Bare.yaml"] = "Interface: { extends: GameInterface }";
    return options;
}

void AskToQuit(TestGame& game, const std::string& how)
{
    if (how == "close") {
        // As the desktop does between frames, when the window is closed.
        Application::Close();
        game.Frame();
    } else {
        game.Run("tap QuitButton");
    }
}

TEST(QuitWhileTheGameCannotSave, KeepsTheGameOpenUnderTheMessageUntilAskedAgainWhileItShows)
{
    // A folder where a file's draft goes fails its writing, as a full disk does.
    const struct {
        const char *where, *first, *second, *blocked;
    } cases[] = {
        {"menu", "quit", "quit", "save.tmp"},   {"menu", "quit", "quit", "save_backup.tmp"},
        {"menu", "close", "close", "save.tmp"}, {"pause", "quit", "quit", "save.tmp"},
        {"pause", "quit", "close", "save.tmp"}, {"pause", "close", "quit", "save.tmp"},
    };
    for (const auto& [where, first, second, blocked] : cases) {
        SCOPED_TRACE(fmt::format("{} in the {} with {} blocked", first, where, blocked));
        TestGame game(WithBareForest());
        game.Run("until-scene Menu");
        if (std::string(where) == "pause") {
            game.Run("set SeasonManager.summerForestScene Bare\ntap PlayButton\nuntil-scene Bare\nwait 0.3");
            game.Run("tap LoadingClose\ntap PauseButton");
        }
        const std::string draft = Files::UserFolder() + blocked;
        std::filesystem::create_directory(draft);

        AskToQuit(game, first);
        ASSERT_TRUE(game.IsRunning());
        EXPECT_TRUE(game.IsShown("SaveFailMessage/Shown"));
        game.Run("wait 5.5");
        AskToQuit(game, first);
        ASSERT_TRUE(game.IsRunning()) << "the message had gone, so this asks anew";
        EXPECT_TRUE(game.IsShown("SaveFailMessage/Shown"));
        game.Run("wait 4");
        AskToQuit(game, second);
        EXPECT_FALSE(game.IsRunning());
    }
}

TEST(QuitWhileTheGameCanSave, QuitsAtOnce)
{
    for (const std::string how : {"quit", "close"}) {
        TestGame game;
        game.Run("until-scene Menu");
        AskToQuit(game, how);
        EXPECT_FALSE(game.IsRunning()) << how;
    }
}

} // namespace
