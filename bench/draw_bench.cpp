/*
 * Times drawing by itself: the game is loaded and then stands still while the eye turns, so an
 * iteration holds one Present and the wait for the graphics driver. The scene functions build a
 * game, pick an eye above the floor or ground and hand both to one shared loop. That loop draws a
 * whole turn untimed before it measures, and reports the largest counts it met.
 */
#include "desktop/display.h"
#include "desktop/render/gl.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/terrain/terrain.h"
#include "support/shipped_game.h"

#include <benchmark/benchmark.h>

namespace {

/// Draws frames at 1280 x 720 while the eye turns on the spot, once round in a second.
void DrawAllRound(benchmark::State& state, TestGame& game, Vec3 eye)
{
    Display& display = game.GetDisplay();
    const auto draw = [&](int frame) {
        // At 6 degrees a frame, 60 frames make 360, so the untimed turn below has already shown
        // each direction that the timed one draws.
        display.viewpoint =
            Viewpoint::Perspective(eye, Euler({12, frame * 6, 0}), Camera().fieldOfView, 16.0f / 9, 0.2f);
        display.Present();
        // Present may return while drawing is still queued. Without this wait, the time would miss
        // that work or charge it to a later frame.
        glFinish();
    };
    // Meshes and programs are made when first seen.
    for (int frame = 0; frame < 60; ++frame)
        draw(frame);

    int frame = 0;
    DrawCount most;
    for ([[maybe_unused]] auto iteration : state) {
        draw(frame++);
        // The two maxima are kept apart, so they may come from different frames.
        most = {std::max(most.triangles, DrawCount::Current().triangles),
                std::max(most.calls, DrawCount::Current().calls)};
    }
    state.counters["most triangles"] = most.triangles;
    state.counters["most draw calls"] = most.calls;
}

void DrawGlade(benchmark::State& state)
{
    TestGame game("Glade: Glade");
    game.Frame();
    DrawAllRound(state, game, {120, Terrain::Active()->HeightAt(120, 125) + 4, 125});
}

void DrawForest(benchmark::State& state, const char* scene, Vec2 place)
{
    ShippedGame game(scene);
    // The second coordinate of the place is the world's z. The height comes from the active
    // terrain, which must exist by now.
    DrawAllRound(state, game, {place.x, Terrain::Active()->HeightAt(place.x, place.y) + 2.7f, place.y});
}

void DrawCottage(benchmark::State& state, Vec2 place)
{
    ShippedGame game("House");
    // Indoors the eye has a fixed height, and no terrain is asked for.
    DrawAllRound(state, game, {place.x, 2.7f, place.y});
}

void ThreeTurns(benchmark::internal::Benchmark* drawing)
{
    // 180 iterations at 60 frames a turn are three whole turns, so no direction weighs more than
    // another. The processor time covers all threads of the process, not just this one.
    drawing->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(180);
}

BENCHMARK_CAPTURE(DrawForest, Home, "ForestSummer", {322, 284})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawForest, Pond, "ForestSummer", {200, 232})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawForest, Meadow, "ForestSummer", {455, 178})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawForest, Spruces, "ForestSummer", {150, 478})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawForest, Rocks, "ForestSummer", {488, 490})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawForest, Birches, "ForestSummer", {535, 320})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawForest, Winter, "ForestWinter", {322, 284})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawCottage, Parlour, {70, 40})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawCottage, Kitchen, {134, 40})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawCottage, Pantry, {194, 110})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawCottage, Bedroom, {54, 112})->Apply(ThreeTurns);
BENCHMARK_CAPTURE(DrawCottage, Bathroom, {120, 112})->Apply(ThreeTurns);
BENCHMARK(DrawGlade)->Apply(ThreeTurns);

} // namespace
