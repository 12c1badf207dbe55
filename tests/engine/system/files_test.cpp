#include "engine/system/error.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace {

TEST(Files, AWriteThatRunsOutOfRoomLeavesThePreviousFile)
{
    const TempFolder folder;
    const std::string path = folder.Path() + "diary";
    Files::WriteWhole(path, "yesterday");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::WriteWhole(path, std::string(1000, 'x')), Error);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(path), "yesterday");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST(Preferences, AnyTextSurvivesARestartUntilDeleted)
{
    TestGame game("{}");
    Preferences::Set("a key", "two\nlines, \"quoted\"");
    game.Restart();
    EXPECT_EQ(Preferences::Get("a key"), "two\nlines, \"quoted\"");
    Preferences::DeleteAll();
    game.Restart();
    EXPECT_FALSE(Preferences::Has("a key"));
}

} // namespace
