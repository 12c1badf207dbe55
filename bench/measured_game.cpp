/*
 * Drives the shipped game for the benchmarks: it takes the mouse to a spot from a fixed table and
 * times a frame with its picture. Construction, Enter and Visit all go through ShowFrame, so a
 * scene has been shown at least once before a caller measures in it.
 */
#include "measured_game.h"

#include "desktop/display.h"
#include "desktop/render/gl.h"
#include "engine/graphics/terrain/terrain.h"

#include <fmt/format.h>

namespace {

constexpr const char* intoTheBurrow = "place Holes/Home/Door\nwait 0.3\ntap TeleportButton";

constexpr Spot spots[] = {
    {"Menu", "Menu"},
    {"Home", "ForestSummer"},
    {"Pond", "ForestSummer", "", Vec2(200, 232)},
    {"Meadow", "ForestSummer", "", Vec2(455, 178)},
    {"Spruces", "ForestSummer", "", Vec2(150, 478)},
    {"Rocks", "ForestSummer", "", Vec2(488, 490)},
    {"Birches", "ForestSummer", "", Vec2(535, 320)},
    {"WinterHome", "ForestWinter"},
    {"WinterBirches", "ForestWinter", "", Vec2(535, 320)},
    {"ForestBurrow", "ForestSummer", intoTheBurrow},
    {"Parlour", "House", "", Vec2(70, 40)},
    {"Kitchen", "House", "", Vec2(134, 40)},
    {"Pantry", "House", "", Vec2(194, 100)},
    {"Bedroom", "House", "", Vec2(54, 112)},
    {"Bathroom", "House", "", Vec2(134, 100)},
    {"HouseBurrow", "House", intoTheBurrow},
};

Driver::Options WindowIf(bool isWanted)
{
    // A copy, so that one game's choice leaves the shared options as the command line set them.
    Driver::Options options = MeasuredGame::shown;
    options.window = isWanted;
    return options;
}

} // namespace

double OwnThreadMilliseconds()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    // 1 s and 500,000,000 ns make 1500 ms.
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

std::span<const Spot> Spot::All()
{
    return spots;
}

MeasuredGame::MeasuredGame(bool isDrawn)
    : ShippedGame("Menu", WindowIf(isDrawn && shown.window))
    , isDrawn(isDrawn)
{
    // The menu's first frame is thus over before a benchmark starts its clock.
    ShowFrame();
}

void MeasuredGame::Enter(const std::string& sceneName)
{
    GoTo(sceneName);
    ShowFrame();
}

void MeasuredGame::Visit(const Spot& spot)
{
    // A new game is already in the menu, so that spot needs no more. The return skips the way and
    // the place too.
    if (spot.scene == Scenes::ActiveName())
        return;
    Enter(spot.scene);
    // Help would stop the game and cover the view.
    Run("set AuxiliaryIUCPanel.auxiliaryEvents []\nwait 0.5");
    // The place comes after the way, so it decides where the mouse ends up. Without a terrain its
    // height is 0.
    Run(spot.way);
    if (const std::optional<Vec2>& at = spot.place)
        Run(fmt::format("place {} {} {}", at->x, Terrain::Active() ? Terrain::Active()->HeightAt(at->x, at->y) : 0,
                        at->y));
}

double MeasuredGame::ShowFrame()
{
    // The wait for the driver is inside the timed work, so the result includes the drawing and not
    // just the request for it.
    return MillisecondsOf([this] {
        Frame();
        if (isDrawn && !options.window) {
            GetDisplay().Present();
            glFinish();
        }
    });
}
