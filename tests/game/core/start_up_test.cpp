/*
 * Checks the way from launch to the menu and what the logger does with messages and exceptions.
 * The start-up test measures real time from scene to scene, and the logger tests raise exceptions
 * inside Guarded and then look at the files, the window or the console text. Tests that raise
 * exceptions on purpose set allowExceptions first.
 */
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "engine/widgets/text.h"
#include "game/core/diagnostics/oskren_logger.h"
#include "game/core/managers.h"
#include "support/shipped_game.h"

#include <gmock/gmock.h>

#include <ctime>

using testing::HasSubstr;

namespace {

TEST(StartUp, ShowsTheNoticeByChannelAndReachesTheMenuWhateverTheTimeScale)
{
    const struct {
        const char* channel;
        double notice;
        const char* lang;
    } cases[] = {{"overseas", 0, "en"}, {"qzedu", 0, "zh"}, {"dorsan", 3, "zh"}};
    for (const auto& [channel, notice, lang] : cases) {
        SCOPED_TRACE(channel);
        Driver::Options options;
        options.channel = channel;
        TestGame game(options);
        game.Run("until-scene LoadScene");
        // The time of arrival in LoadScene shows how long the notice stood: about 3 seconds for
        // dorsan and none for the others.
        EXPECT_NEAR(Time::RealNow(), notice, 0.1);
        EXPECT_EQ(Preferences::Get("lang"), lang);

        // With game time frozen, the loading steps can only advance by real time; a wait on scaled
        // time would never end.
        Time::SetScale(0);
        ASSERT_TRUE(game.WaitUntil([] { return Scenes::Find("LoadingPanel") != nullptr; }, 5));
        EXPECT_NEAR(Time::RealNow(), notice + 2, 0.1);
        game.Run("until-scene Menu");
        EXPECT_NEAR(Time::RealNow(), notice + 4, 0.3);
        EXPECT_EQ(Managers::gameObject->Name(), "Managers");
    }
}

TEST(StartUp, WithoutAManagerObjectComplainsOnce)
{
    TestGame game("{}");
    // Two reads of missing managers must give null both times, yet leave one complaint in the log.
    EXPECT_FALSE(Managers::player);
    EXPECT_FALSE(Managers::skin);
    EXPECT_EQ(game.CountLogged("Nullref: Managers obj not finded"), 1);
}

TEST(Logger, WritesTwoFilesAtTheFirstExceptionAndThenStops)
{
    std::tm morning{};
    strptime("2031-04-03 09:05:07", "%F %T", &morning);
    // Lets mktime work out daylight saving. The zero from the initialisation would claim standard
    // time and could shift the logged hour.
    morning.tm_isdst = -1;
    TestGame game(withManagers);
    game.allowExceptions = true;
    Time::Begin(0, std::mktime(&morning));
    std::vector<std::string> reported;
    game.The<OskrenLogger>().ExceptionEvent.Subscribe(&game,
                                                      [&](const std::string& info) { reported.push_back(info); });

    Log::Warning("careful");
    Guarded([] { throw std::runtime_error("first"); });
    Guarded([] { throw std::runtime_error("second"); });
    // The folder is noted while the game is open, and the files are read after it has closed.
    const std::string folder = Files::UserFolder();
    game.Close();

    // One element only, so the second exception must not be reported.
    EXPECT_THAT(reported, testing::ElementsAre(testing::StartsWith("std::runtime_error: first \n ")));
    const std::string log = Files::Read(folder + "LogLast.txt");
    EXPECT_THAT(log, HasSubstr("Warning\n09:05:07.0000000\ncareful\n\n\nException\n09:05:07.0000000\n"));
    // The file name has day before month and no leading zeros, unlike the times inside the log: 3
    // April 2031 becomes 3_4_2031.
    EXPECT_EQ(Files::Read(folder + "LogException 9.5.7 3_4_2031.txt"), log);
}

TEST(Logger, TheExceptionWindowOpensAtOnceOrInTheFirstSceneThatHasOne)
{
    // LoadScene has no exception window, so there the report has to wait until Menu is reached; in
    // Menu it shows at once.
    for (const std::string scene : {"LoadScene", "Menu"}) {
        SCOPED_TRACE(scene);
        TestGame game;
        game.allowExceptions = true;
        game.Run("until-scene " + scene);
        Guarded([] { throw std::runtime_error("broken"); });
        if (scene != "Menu")
            game.Run("until-scene Menu");
        EXPECT_THAT(game.The<Text>("ExceptionWindow/Details").text, HasSubstr("broken"));
        // While the window is up, a tap on the button behind it has to fail.
        EXPECT_THROW(game.Run("tap PlayButton"), std::exception);
        game.Run("tap ExceptionExitButton");
        EXPECT_FALSE(game.IsRunning());
        // Leaving after an exception must not write the save.
        EXPECT_EQ(game.CountLogged("Save (MainFile)"), 0);
    }
}

TEST(Logger, TheConsoleKeepsNineteenLinesAndNoWarnings)
{
    TestGame game(
        "Console: { Text: {}, LogPanel: { logText: ., logPreviewText: Last }, children: { Last: { Text: {} } } }");
    for (int line = 1; line <= 20; ++line)
        Log::Info("line " + std::to_string(line) + ".");
    Log::Warning("careful");
    const std::string& shown = game.The<Text>("Console").text;
    EXPECT_THAT(shown,
                testing::AllOf(Not(HasSubstr("line 1.")), HasSubstr("line 2."), testing::EndsWith("line 20. \n")));
}

} // namespace
