/*
 * Times the painting of the interface without the scene, in the state that a script has brought
 * about. A separate painter shares the display's renderer and paints once untimed, so that its
 * first-time work is not measured.
 */
#include "desktop/display.h"
#include "desktop/render/gl.h"
#include "support/shipped_game.h"

#include <benchmark/benchmark.h>

namespace {

/// Paints the widgets alone, at 1280 x 720, as they are after a script.
void PaintWidgets(benchmark::State& state, const char* scene, const char* script)
{
    ShippedGame game(scene);
    game.Run(script);
    WidgetPainter painter(game.GetDisplay().GetRenderer());
    game.GetDisplay().Present();
    painter.Paint();
    glFinish();
    for ([[maybe_unused]] auto iteration : state) {
        // Cleared for each painting, so the counters below describe the last one and not a sum.
        DrawCount::Current() = {};
        painter.Paint();
        glFinish();
    }
    state.counters["triangles"] = DrawCount::Current().triangles;
    state.counters["draw calls"] = DrawCount::Current().calls;
}

BENCHMARK_CAPTURE(PaintWidgets, Menu, "Menu", "wait 0.5")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintWidgets, Settings, "Menu", "tap SettingsButton\nwait 0.5")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintWidgets, Hud, "ForestSummer", "wait 8")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
