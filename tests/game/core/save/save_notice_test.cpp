// What the player is told when their save cannot be written on the way out, or cannot be read at the start.

#include "desktop/widgets/glyph_atlas.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/painting/text_layout.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

/// The shipped game, with a bare game scene behind its pause window.
Driver::Options WithBareForest()
{
    Driver::Options options;
    // Adds a scene that has the game's interface and nothing else; the tests name it as the summer
    // forest before they press play.
    options.files["scenes/Bare.yaml"] = "Interface: { extends: GameInterface }";
    return options;
}

// Asks in one of two ways, by the button in the open window or by closing the window itself.
// Closing is merely noted until the next frame handles it.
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
        // Either of the two save files may be the one that fails. The mixed pairs show that the
        // button and the closing of the window count as the same question.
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
        // Made once the game has reached the window to quit from, so that the attempt to quit is
        // what meets it.
        std::filesystem::create_directory(draft);

        AskToQuit(game, first);
        // Stops the test here, since the steps that follow need a running game.
        ASSERT_TRUE(game.IsRunning());
        EXPECT_TRUE(game.IsShown("SaveFailMessage/Shown"));
        // The message must be gone after 5.5 seconds but still count after 4, as the last request
        // below relies on it.
        game.Run("wait 5.5");
        AskToQuit(game, first);
        ASSERT_TRUE(game.IsRunning()) << "the message had gone, so this asks anew";
        EXPECT_TRUE(game.IsShown("SaveFailMessage/Shown"));
        game.Run("wait 4");
        AskToQuit(game, second);
        EXPECT_FALSE(game.IsRunning());
    }
}

// The counterpart to the test above: with nothing in the way, the first request is enough.
TEST(QuitWhileTheGameCanSave, QuitsAtOnce)
{
    for (const std::string how : {"quit", "close"}) {
        TestGame game;
        game.Run("until-scene Menu");
        AskToQuit(game, how);
        EXPECT_FALSE(game.IsRunning()) << how;
    }
}

/// Where a text's words lie on the screen: across, as far as its lines reach; up and down, its whole box.
std::optional<Box2> WordsOf(const Text& text, Glyphs& glyphs)
{
    // No frame or no words means that there is nothing to cover.
    const std::optional<WidgetFrame> frame = WidgetFrame::Of(text.Object());
    if (!frame || text.text.empty())
        return std::nullopt;
    Box2 box = frame->box;
    // Padding is taken off both sides, and the text is fitted into this room as in the layout
    // tests, so the lines break and shrink for the real glyphs.
    const Vec2 room = box.Size() - 2.0f * text.padding;
    const TextLayout layout =
        TextLayout::Fit(text.text, text.bold ? Typeface::Bold : Typeface::Regular, text.size, room, glyphs);
    float width = 0;
    for (const TextLayout::Line& line : layout.lines)
        width = std::max(width, line.width);
    // The share tells how much of the spare room lies left of the words: with 200 of room, words
    // 80 wide and a share of 0.5, they start 60 in from the padding.
    box.min.x += text.padding.x + (room.x - width) * text.align.share.x;
    box.max.x = box.min.x + width;
    return Box2{frame->toScreen * box.min, frame->toScreen * box.max};
}

TEST(QuitWhileTheGameCannotSave, TheMessageCoversNoButtonOrTextOfTheWindowThatQuit)
{
    // Narrower and wider screens than 1280 by 720, since the anchored widgets shift against each
    // other as the shape changes.
    const struct {
        const char* where;
        glm::ivec2 size;
    } cases[] = {
        {"menu", {1280, 720}}, {"menu", {960, 720}},       {"menu", {1680, 720}},
        {"pause", {960, 720}}, {"game menu", {1280, 720}}, {"game menu", {960, 720}},
    };
    for (const auto& [where, size] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} x {}", where, size.x, size.y));
        Driver::Options options = WithBareForest();
        options.width = size.x;
        options.height = size.y;
        TestGame game(options);
        game.GetDisplay(); // The atlas needs its context.
        GlyphAtlas glyphs;
        game.Run("until-scene Menu");
        if (std::string(where) != "menu") {
            game.Run("set SeasonManager.summerForestScene Bare\ntap PlayButton\nuntil-scene Bare\nwait 0.3");
            game.Run("tap LoadingClose\ntap PauseButton");
            // Quitting from here goes through the menu opened from the pause window, which has
            // other buttons around the message.
            if (std::string(where) == "game menu")
                game.Run("tap MenuButton\nwait 0.5");
        }
        std::filesystem::create_directory(Files::UserFolder() + "save.tmp");
        // The wait lets the message settle, so that its box is measured where it stays.
        game.Run("tap QuitButton\nwait 0.5");
        SceneObject& message = game.Target("SaveFailMessage/Shown");
        const Box2 covered = WidgetFrame::Of(message).value().ScreenBox();
        // The message may cover its own parts, and a widget that is not seen cannot be covered.
        // What remains must not overlap its box on the screen.
        const auto isClear = [&](const Component& widget, const std::optional<Box2>& seen) {
            return widget.Object().IsInside(message) || !seen || !seen->Overlaps(covered);
        };
        for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
            const std::optional<WidgetFrame> frame = WidgetFrame::Of(button->Object());
            EXPECT_TRUE(isClear(*button, frame ? std::optional(frame->ScreenBox()) : std::nullopt))
                << button->Object().Path();
        }
        for (const Ref<Text>& text : Scenes::FindComponents<Text>())
            EXPECT_TRUE(isClear(*text, WordsOf(*text, glyphs))) << text->Object().Path() << ": " << text->text;
    }
}

/// Starts a game on a folder that holds the files given, and goes to the menu.
class SpoiltSave : public testing::Test {
protected:
    // Saves a game with the counter at 5 and keeps the bytes. A later start that shows 5 has
    // therefore read this save, and one that shows 0 has begun anew.
    SpoiltSave()
    {
        game.Run("set QuestManager.curSceneQuestCounter 5\ncall LoadSaveManager.SaveMain");
        good = Files::Read(main);
    }

    // Puts exactly these two files in place, where nullopt means that the file is missing. The
    // game is stopped before they are swapped and launched after, so it neither holds nor reads
    // the old ones. Other files in the folder stay, which the numbering of the kept files depends
    // on.
    void StartWith(const std::optional<std::string>& mainBytes, const std::optional<std::string>& backupBytes)
    {
        game.Kill();
        for (const auto& [path, bytes] : {std::pair(main, mainBytes), std::pair(backup, backupBytes)}) {
            std::filesystem::remove(path);
            if (bytes)
                std::ofstream(path, std::ios::binary) << *bytes;
        }
        game.Launch();
        game.Run("until-scene Menu\nwait 1");
    }

    // Members are set up in this order, so the game is running before the line below asks for its
    // folder.
    TestGame game;
    const std::string folder = Files::UserFolder();
    const std::string main = folder + "save";
    const std::string backup = main + "_backup";
    std::string good;
};

TEST_F(SpoiltSave, TheMenuSaysOnceWhereTheUnreadableFileIsKeptWhenNoBackupStoodIn)
{
    const std::optional<std::string> none;
    // The rows share one folder and their order matters: the first leaves "save_unreadable"
    // behind, so the second has to take "save_unreadable2". A good backup stands in for a spoilt
    // save without a word, hence the counter of 5 in the third row.
    const struct {
        std::optional<std::string> main, backup;
        const char* keptAs; // empty when nothing is to be told
        const char* counter;
    } cases[] = {
        {"spoilt", none, "save_unreadable", "0"},
        {"spoilt again", "spoilt backup", "save_unreadable2", "0"},
        {"spoilt", good, "", "5"},
        {none, good, "", "0"}, // a backup alone is not read: deleting the save starts a new game
        {good, none, "", "5"},
    };
    for (const auto& [mainBytes, backupBytes, keptAs, counter] : cases) {
        SCOPED_TRACE(fmt::format("main {}, backup {}", mainBytes.value_or("none"), backupBytes.value_or("none")));
        StartWith(mainBytes, backupBytes);
        EXPECT_EQ(game.Run("get QuestManager.curSceneQuestCounter"), counter);
        if (!*keptAs) {
            EXPECT_FALSE(game.IsShown("UnreadableSaveWindow"));
            continue;
        }
        ASSERT_TRUE(game.IsShown("UnreadableSaveWindow"));
        EXPECT_EQ(game.The<Text>("UnreadableSaveWindow/Place").text, folder + keptAs);
        // What is kept is the main file, byte for byte, even when the backup was spoilt too.
        EXPECT_EQ(Files::Read(folder + keptAs), *mainBytes);

        game.Run("tap UnreadableSaveWindow/Done");
        EXPECT_FALSE(game.IsShown("UnreadableSaveWindow"));
        EXPECT_TRUE(game.IsShown("MenuWindow"));
        // Leaves the menu and comes back, which must not bring the notice up again.
        game.Run("tap SettingsButton\nwait 0.3\ntap Close");
        EXPECT_TRUE(game.IsShown("MenuWindow"));
        EXPECT_FALSE(game.IsShown("UnreadableSaveWindow")) << "once is enough";
    }
}

TEST_F(SpoiltSave, TheNoticeSpeaksThePlayersLanguage)
{
    const struct {
        const char *channel, *title;
    } cases[] = {
        {"overseas", "Your save could not be read"},
        {"qzedu", "存档无法读取"},
    };
    for (const auto& [channel, title] : cases) {
        // Set before the start below, because the launch is what puts the options to use.
        game.options.channel = channel;
        // With no backup to stand in, the notice is sure to be due in both channels.
        StartWith("spoilt", std::nullopt);
        EXPECT_EQ(game.The<Text>("UnreadableSaveWindow/Title").text, title) << channel;
    }
}

} // namespace
