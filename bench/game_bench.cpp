// What a player sees and waits for, measured on the shipped scenes.

#include "desktop/display.h"
#include "desktop/render/gl.h"
#include "engine/system/files.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "measured_game.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/resource.h>

#include <algorithm>
#include <numeric>

namespace {

// Also the number of iterations of Frames, so a run is exactly one turn at 1.5 degrees a frame. A
// view of 30 frames is then 45 degrees.
constexpr int framesPerTurn = 240;
/// A view is as many frames of the turn as this.
constexpr int framesPerView = 30;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes. It is the highest the process has ever reached and
    // does not fall when memory is freed.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The pace of the slowest stretch of frames.
double LeastFramesPerSecond(std::span<const double> milliseconds)
{
    // Slides a window of 30 frames along the timings, one frame at a time, so 240 timings give 211
    // windows. If the slowest takes 600 ms, the result is 1000 * 30 / 600 = 50. At least 30
    // timings are needed, or no window fits and the divisor stays 0.
    double longest = 0;
    for (auto first = milliseconds.begin(); milliseconds.end() - first >= framesPerView; ++first)
        longest = std::max(longest, std::accumulate(first, first + framesPerView, 0.0));
    return 1000 * framesPerView / longest;
}

/// Whole frames, interface and all, while the camera circles the mouse. Nothing has been seen beforehand.
void Frames(benchmark::State& state, const Spot& spot)
{
    MeasuredGame game;
    game.Visit(spot);
    float unusedAngle = 0;
    // In a scene without a player, the loop turns this spare number instead and needs no check.
    float* cameraAngle = &unusedAngle;
    // The pointer leads to the component's own field, so the scene must not change while the loop
    // writes through it.
    if (!Scenes::FindTagged("Player").empty())
        game.VisitField("PlayerCameraPos.m_rotAngle", [&](Value angle) { cameraAngle = &angle.As<float>(); });
    // Its size doubles as the frame's number: the angle starts at 0 and ends at 358.5.
    std::vector<double> milliseconds;
    DrawCount most;
    // Read after the visit, so that loading does not count towards the thread's average.
    const double threadBefore = OwnThreadMilliseconds();
    for ([[maybe_unused]] auto iteration : state) {
        *cameraAngle = 360.0f * milliseconds.size() / framesPerTurn;
        milliseconds.push_back(game.ShowFrame());
        most = {std::max(most.triangles, DrawCount::Current().triangles),
                std::max(most.calls, DrawCount::Current().calls)};
    }
    state.counters["least fps"] = LeastFramesPerSecond(milliseconds);
    state.counters["longest ms"] = std::ranges::max(milliseconds);
    state.counters["main thread ms"] = (OwnThreadMilliseconds() - threadBefore) / milliseconds.size();
    state.counters["triangles"] = most.triangles;
    // The share as it stands after the last frame, not an average over the turn.
    state.counters["scene scale"] = game.GetDisplay().SceneShare();
    state.counters["calls"] = most.calls;
}

void FrameWithoutDrawing(benchmark::State& state, const Spot& spot)
{
    // Built as not drawn, so the frames that Visit shows on the way leave out the picture too.
    MeasuredGame game(false);
    game.Visit(spot);
    for ([[maybe_unused]] auto iteration : state)
        game.Frame();
}

/// The first visit, from the menu to the scene's first picture.
void SceneChange(benchmark::State& state, const char* scene)
{
    MeasuredGame game;
    // Registered with a single iteration, since a second would enter a scene that has already been
    // visited.
    for ([[maybe_unused]] auto iteration : state)
        game.Enter(scene);
}

/// Twice round every scene.
void Memory(benchmark::State& state)
{
    MeasuredGame game;
    for ([[maybe_unused]] auto iteration : state) {
        // Ending at the menu puts the second round where the first began.
        for (const char* scene : {"ForestSummer", "House", "ForestWinter", "Menu"})
            game.Enter(scene);
    }
    state.counters["peak MB"] = PeakMegabytes();
}

/// It includes writing the picture to a file and closing the game.
void ProcessStartToFirstPicture(benchmark::State& state)
{
    const TempFolder folder;
    // The command changes into this folder first, so the relative names of script, picture and log
    // all belong there.
    Files::WriteWhole(folder.Path() + "script", "shot first.png");
    const std::string command =
        fmt::format("cd '{}' && '{}burrow-drive' --user-dir . script 2>log", folder.Path(), Files::ProgramFolder());
    for ([[maybe_unused]] auto iteration : state) {
        // What the failed process wrote to its error stream becomes the message.
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error(Files::Read(folder.Path() + "log"));
    }
}

void Save(benchmark::State& state)
{
    const ShippedGame game("ForestSummer");
    for ([[maybe_unused]] auto iteration : state)
        Managers::loadSave->SaveMain();
}

// The arguments are taken by value and reach the benchmark after its state.
template <class... Arguments>
void Add(const std::string& name, int iterations, Arguments... arguments)
{
    benchmark::RegisterBenchmark(name.c_str(), arguments...)
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
}

// The initialiser registers the benchmarks before main runs, which lists and filters them. Reading
// the spots this early works because their table is a compile-time constant in its own file and
// needs no start-up code.
const bool areAdded = [] {
    for (const Spot& spot : Spot::All())
        Add(fmt::format("Frames/{}", spot.name), framesPerTurn, Frames, spot);
    for (const Spot& spot : Spot::All())
        Add(fmt::format("FrameWithoutDrawing/{}", spot.name), 600, FrameWithoutDrawing, spot);
    for (const char* scene : {"ForestSummer", "ForestWinter", "House"})
        Add(fmt::format("SceneChange/{}", scene), 1, SceneChange, scene);
    Add("ProcessStartToFirstPicture", 5, ProcessStartToFirstPicture);
    Add("Memory", 2, Memory);
    Add("Save", 100, Save);
    return true;
}();

} // namespace
