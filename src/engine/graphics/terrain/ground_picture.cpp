/*
 * Colours the ground by multiplying two things at each texel of the shade map: the paints, mixed
 * once per grid point when the picture is made, and the light that the shade leaves. The
 * constructor mixes the paints, since the bake's key is drawn from them, and then takes over the
 * baked painting if there is one that matches. Paint copies rows out of those bytes while they are
 * held and otherwise works them out through ColorOn, as single lookups do.
 */
#include "engine/graphics/terrain/ground_picture.h"

#include "engine/graphics/lighting.h"
#include "engine/graphics/noise.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/baked.h"
#include "engine/scene/scenes.h"
#include "engine/system/parallel.h"

namespace {

// The key does not notice a change to the sums in ColorOn or LightOn, so such a change needs a
// higher number here.
constexpr Baked::Kind bakedGround{".ground", 1};

/// The paints mixed at each point of the grid, with their bareness in alpha.
std::vector<Vec4> MixPaints(const Landscape& land)
{
    const HeightGrid& grid = land.Grid();
    std::vector<Vec4> colors(grid.heights.size());
    const auto mixAt = [&](int point) {
        const Vec2 place = Vec2(point % grid.columns, point / grid.columns) * grid.spacing;
        const float patch = Ramp(-0.4f, 0.4f, LayeredNoise(place / 13.0f, 3));
        Vec4 sum(0);
        float weights = 0;
        for (const auto& [name, look, shares] : land.Paints()) {
            // Favouring the strongest paint gives a path an edge, where plain mixing would give a smear.
            const float weight = shares[point] * shares[point] * shares[point];
            // With shares of 0.8 and 0.2 the cubes are 0.512 and 0.008, so the stronger paint gets
            // about 98% of the colour.
            sum += weight * Vec4(glm::mix(look.color.Rgb(), look.patches.value_or(look.color).Rgb(), patch), look.bare);
            weights += weight;
        }
        // The shares at a point add up to 1, so the weights cannot all be 0. The noise varies the
        // brightness and leaves the bareness in alpha alone.
        colors[point] = sum / weights * Vec4(Vec3(1 + 0.03f * PlaneNoise(place / 3.1f, 7)), 1);
    };
    OnAllCores(grid.rows, [&](int row) {
        for (int column = 0; column < grid.columns; ++column)
            mixAt(row * grid.columns + column);
    });
    return colors;
}

Vec4 Between(const std::vector<Vec4>& colors, const HeightGrid& grid, Vec2 place)
{
    // Stopping just short of the last point keeps the cell's right and lower neighbours inside the
    // grid: with 101 columns the last cell is 99, and its neighbour is 100. The grid is square, so
    // one limit serves both axes.
    const float last = grid.columns - 1.001f;
    const Vec2 inGrid(Clamp(place.x / grid.spacing, 0.0f, last), Clamp(place.y / grid.spacing, 0.0f, last));
    const glm::ivec2 cell = inGrid;
    const Vec2 t = inGrid - Vec2(cell);
    const Vec4* near = &colors[cell.y * grid.columns + cell.x];
    const Vec4* far = near + grid.columns;
    return glm::mix(glm::mix(near[0], near[1], t.x), glm::mix(far[0], far[1], t.x), t.y);
}

// The height callback gets places in the world and holds the land by reference, so the terrain has
// to outlive whatever keeps the surface.
ShadeMap::Surface SurfaceOf(const Terrain& terrain, const LightSettings& light)
{
    const Vec3 origin = terrain.Position();
    const Vec2 corner(origin.x, origin.z);
    return {
        .corner = corner,
        .size = Vec2(terrain.Land().Size()),
        .heightAt = [&land = terrain.Land(), origin, corner](Vec2 at) { return origin.y + land.HeightAt(at - corner); },
        .towardsLight = light.TowardsSun(),
        .isDappled = true};
}

} // namespace

GroundPicture::GroundPicture(const Terrain& terrain, const LightSettings& light)
    : grid(terrain.Grid())
    , landSize(terrain.Land().Size())
    , shadeColor(light.shade.Rgb())
    , shade(SurfaceOf(terrain, light), Scenes::ActiveName())
    , paints(MixPaints(terrain.Land()))
{
    using Baked::Mix;
    const std::uint64_t key =
        Mix(Mix(Mix(shade.Key(), bakedGround.version), shadeColor), paints.data(), paints.size() * sizeof(Vec4));
    const std::size_t size = std::size_t(shade.Width()) * shade.Height() * sizeof(Bitmap::Pixel);
    Baked::ReadOrWork(
        bakedGround.Name(Scenes::ActiveName()), key,
        [&](std::string& bytes) {
            // The rows are later cut out by offset, so bytes of another size cannot be used.
            if (bytes.size() != size)
                return false;
            painting = std::move(bytes);
            return true;
        },
        [] {}, // Without the bake the ground is painted band by band, as it comes to be drawn.
        [&] { return std::string(Paint(0, shade.Height()).Bytes()); });
}

Bitmap GroundPicture::Paint(int firstRow, int rows) const
{
    // The last band may be shorter than asked for. The first row must lie within the picture.
    Bitmap pixels(shade.Width(), std::min(rows, shade.Height() - firstRow));
    if (!painting.empty()) {
        std::string_view rows =
            std::string_view(painting).substr(std::size_t(firstRow) * pixels.width * sizeof(Bitmap::Pixel));
        Baked::Take(rows, std::span(pixels.pixels));
        return pixels;
    }
    // Each row writes only its own pixels, so the rows can be worked out side by side.
    OnAllCores(pixels.height, [&](int y) {
        for (int x = 0; x < pixels.width; ++x)
            pixels.At(x, y) = Bitmap::Pixel::Of(ColorOn(x, firstRow + y));
    });
    return pixels;
}

Bitmap GroundPicture::Unshaded(const Terrain& terrain)
{
    const int side = terrain.Grid().columns;
    const std::vector<Vec4> colors = MixPaints(terrain.Land());
    Bitmap paints(side, side);
    for (int point = 0; point < side * side; ++point)
        paints.At(point % side, point / side) = Bitmap::Pixel::Of(colors[point]);
    return paints;
}

Vec3 GroundPicture::ColorAt(Vec2 place) const
{
    const glm::ivec2 texel = TexelAt(place);
    // The noise in the paints can push a bright colour above 1.
    return glm::min(Vec3(ColorOn(texel.x, texel.y)), 1.0f);
}

Vec3 GroundPicture::LightAt(Vec2 place) const
{
    const glm::ivec2 texel = TexelAt(place);
    return LightOn(texel.x, texel.y);
}

glm::ivec2 GroundPicture::TexelAt(Vec2 place) const
{
    // On land 200 across with 1000 texels, 50 falls on texel 250, while 200 itself would give 1000
    // and is held to 999.
    return glm::clamp(glm::ivec2(place / landSize * static_cast<float>(shade.Width())), 0, shade.Width() - 1);
}

Vec4 GroundPicture::ColorOn(int x, int y) const
{
    const Vec2 place = (Vec2(x, y) + 0.5f) * (landSize / shade.Width());
    // Looking a little aside hides the grid.
    const Vec2 aside = Vec2(0.7f, 0.5f) * PlaneNoise(place / 1.3f);
    return Between(paints, grid, place + aside) * Vec4(LightOn(x, y), 1);
}

Vec3 GroundPicture::LightOn(int x, int y) const
{
    // With half shadow, a shade of 0.6 gives 0.8, and a contact of 0.5 then takes off 19%, leaving
    // 0.648.
    return glm::mix(Vec3(1), shadeColor, shade.ShadowAt(x, y)) * (1 - 0.38f * shade.ContactAt(x, y));
}
