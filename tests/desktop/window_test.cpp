// Runs the real program on a virtual X server.

#include "engine/system/files.h"
#include "engine/widgets/rect.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace {

constexpr int width = 640, height = 360;

/// Tries for up to a minute, since the game runs in real time on however busy a machine.
bool Eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 60s; steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
        if (condition())
            return true;
    }
    return false;
}

/// A shell command that runs beside the test, and no longer than it.
class Process {
public:
    explicit Process(const std::string& command)
    {
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot start " + command);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Terminate(); }

    /// The exit code once it has ended, or -1 if a signal killed it.
    std::optional<int> Ending()
    {
        if (int status = 0; !ending && waitpid(id, &status, WNOHANG) == id)
            ending = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return ending;
    }
    std::optional<int> AwaitEnding()
    {
        Eventually([this] { return Ending().has_value(); });
        return ending;
    }
    void Signal(int number) const { kill(id, number); }
    std::optional<int> Terminate()
    {
        if (!Ending() && kill(id, SIGTERM) == 0 && !AwaitEnding())
            kill(id, SIGKILL);
        return ending;
    }

private:
    pid_t id = 0;
    std::optional<int> ending;
};

class RealWindow : public testing::Test {
protected:
    std::string Written(const std::string& name) const
    {
        return Files::Exists(folder.Path() + name) ? Files::Read(folder.Path() + name) : "";
    }
    /// Starts the X server, and returns the setting that leads a program to it.
    std::string OpenDisplay()
    {
        server.emplace(fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 >'{}display'", width, height, folder.Path()));
        EXPECT_TRUE(Eventually([this] { return Written("display").ends_with('\n') || server->Ending(); }));
        return fmt::format("DISPLAY=:{}", std::stoi(Written("display")));
    }
    /// `settings` are for the environment. What the program prints goes to the files "output" and "errors".
    std::string Game(const std::string& settings, const std::string& program = "burrow") const
    {
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "
            "{0} '{1}'{2} --user-dir '{3}' --size 480x360 >'{3}output' 2>'{3}errors'",
            settings, Files::ProgramFolder(), program, folder.Path());
    }
    /// The start-up scene chooses the language before anything else can be done.
    bool HasStarted() const
    {
        return Eventually([this] { return !Written("preferences").empty(); });
    }
    static void Xdotool(const std::string& display, const std::string& commands)
    {
        EXPECT_EQ(Process(fmt::format("env {} xdotool {}", display, commands)).AwaitEnding(), 0) << commands;
    }

    TempFolder folder;
    std::optional<Process> server;
};

/// In pixels from the top left, as the X server counts.
glm::ivec2 PlaceOfQuitButton()
{
    Driver::Options options;
    options.width = width;
    options.height = height;
    ShippedGame game("Menu", options);
    game.Wait(2);
    const WidgetFrame frame = WidgetFrame::Of(game.Target("QuitButton")).value();
    const Vec2 center = frame.toScreen * frame.box.Center();
    return {center.x, height - center.y};
}

TEST_F(RealWindow, AClickReachesAButtonWhereResizingHasPutIt)
{
    const glm::ivec2 button = PlaceOfQuitButton();
    const std::string display = OpenDisplay();
    Process game(Game(display));
    ASSERT_TRUE(HasStarted());
    Xdotool(display, fmt::format("search --name Burrow windowmove 0 0 windowsize {} {}", width, height));

    // Nothing is there to click until the menu has come up.
    Eventually([&] {
        Xdotool(display, fmt::format("mousemove {} {} click 1", button.x, button.y));
        return game.Ending().has_value();
    });
    EXPECT_EQ(game.Ending(), 0) << Written("errors");
    EXPECT_NE(Written("save"), "");
}

TEST_F(RealWindow, ARequestToTerminateSavesFirst)
{
    Process game(Game(OpenDisplay()));
    ASSERT_TRUE(HasStarted());

    EXPECT_EQ(game.Terminate(), 0) << Written("errors");
    EXPECT_NE(Written("save"), "");
}

TEST_F(RealWindow, WhileTheGameCannotSaveItStaysOpenUntilAskedTwice)
{
    // A folder where the draft of the save goes fails it, as a full disk does.
    std::filesystem::create_directory(folder.Path() + "save.tmp");
    Process game(Game(OpenDisplay()));
    ASSERT_TRUE(HasStarted());

    game.Signal(SIGTERM);
    EXPECT_TRUE(Eventually([this] { return Written("errors").find("could not be saved") != std::string::npos; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(game.Ending(), std::nullopt);
    EXPECT_EQ(game.Terminate(), 0) << Written("errors");
}

TEST_F(RealWindow, MinimisingSavesAndTheGameStaysOpen)
{
    const std::string display = OpenDisplay();
    Process game(Game(display));
    ASSERT_TRUE(HasStarted());
    ASSERT_EQ(Written("save"), "");

    Xdotool(display, "search --name Burrow windowunmap");
    EXPECT_TRUE(Eventually([this] { return !Written("save").empty(); }));
    EXPECT_EQ(game.Ending(), std::nullopt);
    EXPECT_EQ(game.Terminate(), 0) << Written("errors");
}

TEST_F(RealWindow, WhatTheMachineLacksIsSaidInOneSentence)
{
    const struct {
        std::string settings;
        const char* sentence;
    } cases[] = {
        {"", "Burrow needs a display[^\n]*\n"},
        {OpenDisplay() + " MESA_GLES_VERSION_OVERRIDE=2.0", "Burrow needs OpenGL ES 3[^\n]*\n"},
    };
    for (const auto& [settings, sentence] : cases) {
        EXPECT_EQ(Process(Game(settings)).AwaitEnding(), 1);
        EXPECT_THAT(Written("errors"), testing::MatchesRegex(sentence));
    }
}

TEST_F(RealWindow, ANewPlayersTerminalHearsOnlyWhatTheyMustKnowAndTheLogKeepsTheRest)
{
    // Through the sound library's own search for a device, which is what complains where there is no sound card.
    Process game(Game(OpenDisplay() + " ALSOFT_DRIVERS=alsa"));
    ASSERT_TRUE(HasStarted());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(game.Terminate(), 0);

    EXPECT_THAT(Written("errors"),
                testing::MatchesRegex("(No sound card was found, so the game plays in silence.\n)?"));
    EXPECT_THAT(Written("LogLast.txt"), testing::HasSubstr("\nsave not finded\n"));
}

TEST_F(RealWindow, TheDriverPlaysInOneUntilACommandFails)
{
    Files::WriteWhole(folder.Path() + "script", "wait 0.1\nget SeasonManager.curSeason\ntap Nothing\nget Never.read");
    Process driver(Game(OpenDisplay(), fmt::format("burrow-drive --window '{}script'", folder.Path())));
    EXPECT_EQ(driver.AwaitEnding(), 1);
    EXPECT_EQ(Written("output"), "1\n");
    EXPECT_THAT(Written("errors"), testing::EndsWith("tap Nothing: there is no active object 'Nothing'\n"));
}

} // namespace
