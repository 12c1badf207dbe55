// Runs the real program on a virtual X server.

#include "engine/system/files.h"
#include "engine/widgets/rect.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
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
    std::string Game(const std::string& display) const
    {
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "
            "{0} '{1}burrow' --user-dir '{2}' --size {3}x{4} 2>'{2}errors'",
            display, Files::ProgramFolder(), folder.Path(), width, height);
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

TEST_F(RealWindow, AClickReachesAButton)
{
    const glm::ivec2 button = PlaceOfQuitButton();
    const std::string display = OpenDisplay();
    Process game(Game(display));

    // Nothing is there to click until the menu has come up.
    Eventually([&] {
        Process(fmt::format("env {} xdotool mousemove {} {} click 1", display, button.x, button.y)).AwaitEnding();
        return game.Ending().has_value();
    });
    EXPECT_EQ(game.Ending(), 0) << Written("errors");
    EXPECT_NE(Written("save"), "");
}

TEST_F(RealWindow, ARequestToTerminateSavesFirst)
{
    Process game(Game(OpenDisplay()));
    ASSERT_TRUE(Eventually([this] { return Written("errors").find("getChannel") != std::string::npos; }));

    EXPECT_EQ(game.Terminate(), 0) << Written("errors");
    EXPECT_NE(Written("save"), "");
}

TEST_F(RealWindow, WithoutADisplayTheGameSaysSo)
{
    EXPECT_EQ(Process(Game("")).AwaitEnding(), 1);
    EXPECT_THAT(Written("errors"), testing::HasSubstr("needs a display"));
}

} // namespace
