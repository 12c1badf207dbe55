/*
 * Makes whole-file writes fail halfway and checks that the old contents survive, then checks that
 * preferences outlast a restart. The write tests block the draft beside the target, named with
 * ".tmp", by a size limit or by a pipe, and then read the target back. The preferences test goes
 * through a whole game, since what counts is what a second start finds.
 */
#include "engine/system/error.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "support/lonely_pipe.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace {

TEST(Files, AWriteThatRunsOutOfRoomLeavesThePreviousFile)
{
    const TempFolder folder;
    const std::string path = folder.Path() + "diary";
    Files::WriteWhole(path, "yesterday");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process at the limit; ignored, the write fails with an error
    // that can be thrown.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::WriteWhole(path, std::string(1000, 'x')), Error);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(path), "yesterday");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST(Files, APipeInTheWayFailsAtOnceAndCostsNothing)
{
    const TempFolder folder;
    const std::string path = folder.Path() + "diary";
    Files::WriteWhole(path, "yesterday");
    {
        LonelyPipe pipe(path + ".tmp");
        EXPECT_THROW(Files::WriteWhole(path, "today"), Error);
        EXPECT_FALSE(pipe.GaveIn());
    }
    EXPECT_EQ(Files::Read(path), "yesterday");

    std::filesystem::remove(path);
    LonelyPipe pipe(path);
    try {
        Files::Read(path, 100);
        ADD_FAILURE() << "read";
    } catch (const Error& failure) {
        EXPECT_STREQ(failure.what(), (path + ": not a plain file").c_str());
    }
    EXPECT_FALSE(pipe.GaveIn());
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
