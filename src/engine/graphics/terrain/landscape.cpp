/*
 * Builds a square of land from its description and answers for its height, slope, paint and water
 * at any place. The constructor sizes the grid and lists the paints first, because the baked
 * layers can only be checked and filled once their number and length are known. Without a usable
 * bake, the features are applied one after another to flat land, each working on what the earlier
 * ones left. Water levels are kept only while that goes on and end up as depths below the surface.
 */
#include "engine/graphics/terrain/landscape.h"

#include "engine/graphics/noise.h"
#include "engine/graphics/terrain/land_feature.h"
#include "engine/scene/baked.h"
#include "engine/scene/content.h"
#include "engine/scene/reflection.h"

#include <algorithm>
#include <cmath>

namespace {

// Being below 0 rather than at it, this lets the depth cross 0 partway between a wet point and a
// dry one.
constexpr float dryDepth = -1;
/// How steeply a bank rises from the waterline, and how high it gets before it joins the land around it.
constexpr float bankSlope = 0.25f;
// At the slope above, a bank reaches this height 2.4 from the waterline.
constexpr float bankHeight = 0.6f;
constexpr Baked::Kind bakedLand{".land", 1};

} // namespace

Landscape::Landscape(const Node& description)
{
    const Node data = Content::Extended(catalogue, description);
    data.AllowKeys({"size", "spacing", "seed", "paints", "features"});
    grid.spacing = Read(data, "spacing", 2.0f);
    // This also ensures at least two points a side, which Sample needs to find a cell.
    if (grid.spacing <= 0 || data["size"].Float() < grid.spacing)
        data.Fail("the size must be at least the spacing, and the spacing above 0");
    // A size that is no multiple of the spacing is rounded up: 101 at a spacing of 2 gives 51
    // cells, 52 points and land 102 across.
    grid.columns = grid.rows = static_cast<int>(std::ceil(data["size"].Float() / grid.spacing)) + 1;
    const std::size_t pointCount = static_cast<std::size_t>(grid.columns) * grid.rows;
    grid.heights.resize(pointCount);
    waterLevels.resize(pointCount);

    // The first paint starts out covering everything, so the shares add up to 1 from the
    // beginning.
    for (const Node& paint : data["paints"].Entries())
        paints.push_back({paint.key, Read<GroundPaint>(paint), std::vector(pointCount, paints.empty() ? 1.0f : 0.0f)});
    if (paints.empty())
        data["paints"].Fail("the land needs a paint to start from");

    // A forest's features take a tenth of a second to lay out, so the build does it once.
    Baked::ReadOrWork(
        bakedLand.Name(description.key), bakedLand.version, [&](std::string_view bytes) { return Unpack(bytes); },
        [&] { Shape(data); }, [&] { return Packed(); });
}

void Landscape::Shape(const Node& data)
{
    // Apply also uses the seed plus 4 and plus 8, so steps of 16 keep the features' noises apart.
    int seed = Read(data, "seed", 0);
    if (const Node* features = data.Find("features")) {
        for (const Node& feature : features->Items())
            Apply(Read<LandFeature>(feature), feature, seed += 16);
    }
    // Depths wait until all features are done, since a later one may still move the ground under
    // the water.
    for (std::size_t point = 0; point < grid.heights.size(); ++point)
        waterDepths.push_back(waterLevels[point] ? *waterLevels[point] - grid.heights[point] : dryDepth);
    waterLevels = decltype(waterLevels)();
}

std::vector<std::vector<float>*> Landscape::Layers()
{
    // This order is the layout of the baked bytes, for writing and reading alike, so changing it
    // calls for a new version of the bake.
    std::vector<std::vector<float>*> layers{&grid.heights, &waterDepths};
    for (Paint& paint : paints)
        layers.push_back(&paint.shares);
    return layers;
}

std::string Landscape::Packed()
{
    std::string bytes;
    for (const std::vector<float>* layer : Layers())
        Baked::Append(bytes, *layer);
    return bytes;
}

bool Landscape::Unpack(std::string_view bytes)
{
    const std::vector<std::vector<float>*> layers = Layers();
    // Checked before any layer is touched, so a refused bake leaves the flat land as it was for
    // Shape.
    if (bytes.size() != layers.size() * grid.heights.size() * sizeof(float))
        return false;
    // The depths are still empty here, and each layer takes as many values as it has room for.
    waterDepths.resize(grid.heights.size());
    for (std::vector<float>* layer : layers)
        Baked::Take(bytes, std::span(*layer));
    waterLevels = decltype(waterLevels)();
    return true;
}

std::size_t Landscape::PaintIndex(const Node& name) const
{
    const auto found = std::ranges::find(paints, name.Text(), &Paint::name);
    if (found == paints.end())
        name.Fail("the terrain has no paint '" + name.Text() + "'");
    return found - paints.begin();
}

Vec3 Landscape::NormalAt(Vec2 place) const
{
    const Vec2 across(grid.spacing, 0), along(0, grid.spacing);
    // The slope is measured from one spacing on either side. Where the land climbs 1 for each 1
    // along x at a spacing of 2, this gives (-4, 4, 0), which leans away from the climb.
    return Normalized(Vec3(HeightAt(place - across) - HeightAt(place + across), 2 * grid.spacing,
                           HeightAt(place - along) - HeightAt(place + along)));
}

// Follows the triangles that are drawn and walked on, so that nothing floats or sinks.
float Landscape::Sample(const std::vector<float>& values, Vec2 place) const
{
    const float x = Clamp(place.x / grid.spacing, 0.0f, grid.columns - 1.0f);
    const float z = Clamp(place.y / grid.spacing, 0.0f, grid.rows - 1.0f);
    // On the far edge this picks the last cell with u at 1, so the points beside and below it
    // exist.
    const int column = std::min(static_cast<int>(x), grid.columns - 2);
    const int row = std::min(static_cast<int>(z), grid.rows - 2);
    const float u = x - column, v = z - row;
    const float* near = &values[row * grid.columns + column];
    const float* far = near + grid.columns;
    // The cell is split from near[1] to far[0]. If only far[1] is raised, to 4, the middle stays
    // at 0, where blending all four corners would give 1.
    if (u + v <= 1)
        return near[0] + u * (near[1] - near[0]) + v * (far[0] - near[0]);
    return far[1] + (1 - u) * (far[0] - far[1]) + (1 - v) * (near[1] - far[1]);
}

void Landscape::Apply(const LandFeature& feature, const Node& data, int seed)
{
    if (feature.edge <= 0 || feature.scale <= 0 || feature.depth <= 0)
        data.Fail("edge, scale and depth must be above 0");
    const Paint* painted = feature.paint.IsNull() ? nullptr : &paints[PaintIndex(feature.paint)];

    for (const LandFeature::Point& point : feature.PointsOn(grid, seed)) {
        float weight = Ramp(feature.edge, 0, point.outside);
        // A cover of 0.5 leaves the noise unshifted, so about half the region stays; a smaller
        // cover shifts it up and keeps less.
        if (feature.cover < 1)
            weight *=
                Ramp(0.1f, -0.1f, LayeredNoise(point.place / feature.scale, seed + 4) + 0.6f - 1.2f * feature.cover);

        float& height = grid.heights[point.index];
        // Without a level the height blends with itself and stays. From 2, a level of 6 and a
        // raise of 1 at half weight give 4 + 0.5 = 4.5.
        height = Lerp(height, feature.level.value_or(height), weight) + feature.raise * weight;
        if (feature.bumps != 0)
            height += feature.bumps * weight * LayeredNoise(point.place / feature.scale, seed + 8);
        // Flood fades by the distance alone, so `cover` does not thin out the water. It comes
        // after the levelling and bumps because it reshapes the ground they leave.
        if (feature.water) {
            Flood(feature, point.index, point.outside, point.along);
            // However wide the valley, only the bed and a strip of shore take the paint.
            weight *= Ramp(3.5f, 0.5f, point.outside);
        }
        if (painted) {
            // Moving every share by the same weight keeps their sum at 1: 0.7 and 0.3 become 0.35
            // and 0.65 when the second is painted at half weight.
            for (Paint& paint : paints)
                paint.shares[point.index] = Lerp(paint.shares[point.index], &paint == painted ? 1.0f : 0.0f, weight);
        }
    }
}

void Landscape::Flood(const LandFeature& feature, std::size_t point, float outside, float along)
{
    const float surface = *feature.water - feature.fall * along;
    // How far from the bank the bed reaches full depth. A depth of 1 needs 4, but a stream with a
    // radius of 2 gets there in 2, at its middle.
    const float shelf = std::min(feature.radius, feature.depth / bankSlope);
    // Both sides meet at the surface where outside is 0.
    const float bed = outside < 0 ? surface - feature.depth * Clamp01(-outside / shelf)
                                  : surface + std::min(outside * bankSlope, bankHeight);
    float& height = grid.heights[point];
    const float shaped = Lerp(height, bed, Ramp(feature.edge, feature.edge / 4, outside));
    // Where two waters meet, the bank of one must not dam the other.
    height = waterLevels[point] ? std::min(height, shaped) : shaped;
    // The level runs on a little past the outline, so cells across the waterline get true depths
    // from the bank instead of dryDepth. The first water to claim a point keeps its level.
    if (!waterLevels[point] && outside < grid.spacing * 1.5f)
        waterLevels[point] = surface;
}
