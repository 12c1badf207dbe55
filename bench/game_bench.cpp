// What a player waits for, measured on the shipped scenes.

#include "desktop/display.h"
#include "desktop/render/gl.h"
#include "engine/system/files.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "support/shipped_game.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/resource.h>

namespace {

void Draw(TestGame& game)
{
    game.GetDisplay().Present();
    glFinish();
}

/// Runs the driver as a process of its own, so that nothing is built or cached beforehand.
void RunDriver(const TempFolder& folder, const std::string& script)
{
    Files::WriteWhole(folder.Path() + "script", script);
    const std::string command =
        fmt::format("cd '{}' && '{}burrow-drive' --user-dir . script 2>log", folder.Path(), Files::ProgramFolder());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error(Files::Read(folder.Path() + "log"));
}

/// It includes writing the picture to a file and closing the game.
void ProcessStartToFirstPicture(benchmark::State& state)
{
    const TempFolder folder;
    for ([[maybe_unused]] auto iteration : state)
        RunDriver(folder, "shot first.png");
}
BENCHMARK(ProcessStartToFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// From the menu to the scene's first picture. Models are built once in a process, so only a benchmark that is run
/// alone shows what a first visit costs.
void SceneChange(benchmark::State& state, const char* scene)
{
    ShippedGame game("Menu");
    Draw(game);
    for ([[maybe_unused]] auto iteration : state) {
        game.GoTo(scene);
        Draw(game);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}
BENCHMARK_CAPTURE(SceneChange, summer, "ForestSummer")->Apply(Once);
BENCHMARK_CAPTURE(SceneChange, winter, "ForestWinter")->Apply(Once);
BENCHMARK_CAPTURE(SceneChange, cottage, "House")->Apply(Once);

void Save(benchmark::State& state)
{
    ShippedGame game("ForestSummer");
    for ([[maybe_unused]] auto iteration : state)
        Managers::loadSave->SaveMain();
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

} // namespace
