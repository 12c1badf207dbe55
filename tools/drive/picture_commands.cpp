// The commands that look at the game.

#include "desktop/display.h"
#include "desktop/png.h"
#include "desktop/render/gl.h"
#include "drive/driver.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/system/error.h"
#include "engine/system/input.h"

#include <fmt/format.h>

namespace {

using Arguments = DriverCommand::Arguments;

// The whole rest of the line is the file name, so it may contain spaces.
std::string Shot(Driver& driver, const Arguments& arguments)
{
    SavePng(driver.GetDisplay().Capture(), arguments.From(0));
    const DrawCount& drawn = DrawCount::Current();
    Log::Info(fmt::format("{}: {} triangles in {} draw calls", arguments.From(0), drawn.triangles, drawn.calls));
    return {};
}

std::string ShotFromAbove(Driver& driver, const Arguments& arguments)
{
    // X and Z are the middle of a square, and SIDE is its full width: `10 20 8` covers 6 to 14 in
    // X and 16 to 24 in Z. A side of 0 or less would make the corners meet or change places.
    const Vec2 center(arguments.Number(1), arguments.Number(2));
    const float half = arguments.Number(3) / 2;
    if (half <= 0)
        throw Error("the side must be above 0");
    SavePng(driver.GetDisplay().GetRenderer().Overhead(center - half, center + half, 1024), arguments[0]);
    return {};
}

std::string Gizmos(Driver& driver, const Arguments& arguments)
{
    if (arguments[0] != "on" && arguments[0] != "off")
        throw Error("say on or off");
    driver.GetDisplay().showsGizmos = arguments[0] == "on";
    return {};
}

/// Three numbers from `first` on; a height written `+3` is that far above the terrain.
Vec3 Place(const Arguments& arguments, std::size_t first)
{
    // A copy, because the plus sign has to go before the height is read as a number. `10 +2 5`
    // over terrain 3 high gives (10, 5, 5). Without an active terrain the 2 is taken as the height
    // itself.
    Arguments plain = arguments;
    const bool isAboveGround = plain[first + 1].starts_with('+');
    plain[first + 1].erase(0, isAboveGround ? 1 : 0);
    Vec3 place(plain.Number(first), plain.Number(first + 1), plain.Number(first + 2));
    if (isAboveGround && Terrain::Active())
        place.y += Terrain::Active()->HeightAt(place.x, place.z);
    return place;
}

std::string LookFrom(Driver& driver, const Arguments& arguments)
{
    std::optional<Viewpoint>& viewpoint = driver.GetDisplay().viewpoint;
    // Cleared before the words are counted, so giving none returns to the game's camera.
    viewpoint.reset();
    if (arguments.size() == 6) {
        // Only a source of the default field of view and near plane. The scene's own camera is not
        // consulted, so its zoom does not affect this view.
        const Camera usual;
        const Vec3 eye = Place(arguments, 0);
        viewpoint = Viewpoint::Perspective(eye, LookRotation(Place(arguments, 3) - eye), usual.fieldOfView,
                                           Screen::Size().x / Screen::Size().y, usual.nearClip);
    } else if (!arguments.empty()) {
        // The command table lets 1 to 5 numbers through, and they end here.
        throw Error("give two places, or none to go back to the camera");
    }
    return {};
}

const DriverCommand commands[] = {
    {"shot FILE.png", 1, 99, Shot},
    {"shot-above FILE.png X Z SIDE", 4, 4, ShotFromAbove},
    {"gizmos on|off", 1, 1, Gizmos},
    {"look [FROM_X Y Z AT_X Y Z]", 0, 6, LookFrom},
};

} // namespace
