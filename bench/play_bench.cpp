// The longest frames of real play, in which things are seen, built and opened for the first time.

#include "desktop/display.h"
#include "desktop/render/gl.h"
#include "measured_game.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// Draws some of the frames that the driver's commands run, and times all but those that change the scene.
class Watcher : public Component {
public:
    static Watcher& Of(MeasuredGame& game, int framesPerPicture)
    {
        SceneObject& object = SceneObject::Create("Watcher");
        object.KeepAcrossScenes();
        Watcher& watcher = object.AddComponent<Watcher>();
        watcher.display = &game.GetDisplay();
        watcher.framesPerPicture = framesPerPicture;
        return watcher;
    }

    void Report(benchmark::State& state) const
    {
        state.counters["longest ms"] = longest;
        state.counters["frames over 50 ms"] = lateFrames;
        state.counters["most main thread ms"] = mostWork;
    }

private:
    void OnLateFrame() override
    {
        const bool isNewScene = std::exchange(scene, Scenes::ActiveName()) != Scenes::ActiveName();
        if (isNewScene || ++frames % framesPerPicture == 0) {
            display->Present();
            glFinish();
        }
        const auto now = std::chrono::steady_clock::now();
        const double took = std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
        const double workedBefore = std::exchange(workedSoFar, OwnThreadMilliseconds());
        const double worked = workedSoFar - workedBefore;
        if (!isNewScene) {
            mostWork = std::max(mostWork, worked);
            longest = std::max(longest, took);
            lateFrames += took > 50;
        }
    }

    Display* display = nullptr;
    int framesPerPicture = 1;
    int frames = 0;
    std::string scene;
    std::chrono::steady_clock::time_point last;
    double workedSoFar = 0;
    double mostWork = 0;
    double longest = 0;
    int lateFrames = 0;
};

void OpenWindow(benchmark::State& state, const char* scene, const char* button)
{
    MeasuredGame game;
    game.Visit({"", scene});
    const Watcher& watcher = Watcher::Of(game, 1);
    for ([[maybe_unused]] auto iteration : state)
        game.Run(fmt::format("wait 0.1\ntap {}\nwait 0.5", button));
    watcher.Report(state);
}

/// The pages that a new player's first step brings up, each with a large picture.
void OpenHelp(benchmark::State& state)
{
    MeasuredGame game;
    game.Enter("ForestSummer");
    const Watcher& watcher = Watcher::Of(game, 1);
    for ([[maybe_unused]] auto iteration : state) {
        game.Run("wait 0.6\nkey W 0.3\nwait 0.6");
        while (game.Target("HelpNext", Inactive::Include).IsActive())
            game.Run("tap HelpNext\nwait 0.3");
        game.Run("tap HelpClose");
    }
    watcher.Report(state);
}

/// The first ten minutes of a life, help pages and all, with two pictures to the second.
void Playing(benchmark::State& state)
{
    MeasuredGame game;
    const Watcher& watcher = Watcher::Of(game, 30);
    for ([[maybe_unused]] auto iteration : state)
        game.Run("autoplay 0.167");
    watcher.Report(state);
}

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK_CAPTURE(OpenWindow, Map, "ForestSummer", "MapButton")->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Shop, "ForestSummer", "ShopButton")->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Pause, "ForestSummer", "PauseButton")->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Settings, "Menu", "SettingsButton")->Apply(Once);
BENCHMARK(OpenHelp)->Name("OpenWindow/Help")->Apply(Once);
BENCHMARK(Playing)->Apply(Once);

} // namespace
