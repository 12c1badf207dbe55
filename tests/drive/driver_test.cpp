/*
 * Checks what a driven game promises to those who script it: that it can be repeated, that its
 * pictures show what was asked for, and that it leaves the player's files alone. The first two
 * tests run games inside the test and compare texts or picture files. The last starts the driver
 * as a program of its own, because it is about the environment and the files left behind.
 */
#include "engine/scene/random.h"
#include "engine/system/files.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace {

/// Where everything is after a stroll through the forest, and what chance has in store.
std::vector<std::string> ForestAfterAStroll(int seed)
{
    Driver::Options options;
    options.seed = seed;
    ShippedGame game("ForestSummer", options);
    game.SilenceHelp();
    game.Run("wait 1\nkey W 3\nkey A 0.7\nkey Space\nkey W 15\nkey V\nwait 20");

    // Drawing one more number compares the state of the random generator too, even where no object
    // has moved differently.
    std::vector<std::string> state{fmt::to_string(Random::Value())};
    // The visitor always returns false, so the search never stops early and passes through the
    // whole active scene.
    Scenes::Root().FindFirst(
        [&](SceneObject& object) {
            const Vec3 at = object.Position();
            state.push_back(fmt::format("{} {} {} {}", object.Name(), at.x, at.y, at.z));
            return false;
        },
        Inactive::Skip);
    return state;
}

// All in one process, so that anything which outlives a game would show in the next.
TEST(Driving, TheSameSeedAndInputsGiveTheSameGame)
{
    const auto first = ForestAfterAStroll(1);
    // The game with seed 2 shows that the seed matters, without which the equality below would
    // prove little. It also runs between the two equal games, where anything it left behind would
    // do harm.
    EXPECT_NE(ForestAfterAStroll(2), first);
    EXPECT_EQ(ForestAfterAStroll(1), first);
}

TEST(Driving, PicturesShowGizmosOnlyWhenAskedAndSheetsShowPoses)
{
    TestGame game("{Eye: {Camera: {}}, Marker: {at: [0, 0, 5], Gizmo: {}}}");
    const TempFolder folder;
    // The path goes after the last line of the command, so "gizmos on\nshot" switches first and
    // then takes the picture. Each call overwrites the same file.
    const auto picture = [&](const std::string& command, const std::string& rest = {}) {
        game.Run(fmt::format("{} {}picture.png {}", command, folder.Path(), rest));
        return Files::Read(folder.Path() + "picture.png");
    };
    const std::string plain = picture("shot");
    // A PNG file starts with one byte that is not text, and then these three letters.
    EXPECT_EQ(plain.substr(1, 3), "PNG");
    EXPECT_TRUE(picture("gizmos on\nshot") != plain);
    EXPECT_TRUE(picture("gizmos off\nshot") == plain);
    EXPECT_TRUE(picture("sheet", "mouse:mouse_run@0.2") != picture("sheet", "mouse:mouse_run@0.7"));
}

TEST(Driving, WithoutAUserFolderLeavesThePlayersOwnAlone)
{
    // The player's folder and the temporary one are both reached through the environment, so both are scratch here.
    const TempFolder home;
    std::filesystem::create_directory(home.Path() + "tmp");
    Files::WriteWhole(home.Path() + "script", "until-scene Menu");
    const std::string command = fmt::format(
        "cd '{0}' && env HOME='{0}' XDG_DATA_HOME='{0}share' TMPDIR='{0}tmp' '{1}burrow-drive' script 2>log",
        home.Path(), Files::ProgramFolder());
    ASSERT_EQ(std::system(command.c_str()), 0) << Files::Read(home.Path() + "log");

    // The game must really have saved, or finding no save below would mean nothing.
    EXPECT_THAT(Files::Read(home.Path() + "log"), testing::HasSubstr("Save (MainFile)"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path()))
        left.push_back(entry.path().lexically_relative(home.Path()));
    // Directories are listed in no particular order. An empty "tmp" in the result shows that the
    // temporary folder was cleared away as well.
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"log", "script", "tmp"}));
}

} // namespace
