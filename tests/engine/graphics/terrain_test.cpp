/*
 * Lays out small landscapes from YAML features and checks heights, paint and water, then the tiles
 * that the land is cut into for drawing. Land writes the scene and its landscape; the first test
 * compares the running game's ground with landscapes built directly, one worked out and one read
 * from a bake. The tile tests treat surfaces as sets of triangles through TrianglesOf, so they can
 * ask which triangles a view draws and whether two neighbours leave a gap. The terrain stands away
 * from the origin, so world positions differ from the landscape's own by (1000, 5, 0).
 */
#include "engine/graphics/terrain/land_tile.h"
#include "engine/graphics/terrain/landscape.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/graphics/viewpoint.h"
#include "engine/scene/baked.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace {

/// Land of the given features, whose corner is at (1000, 5, 0).
Driver::Options Land(const std::string& features)
{
    Driver::Options options;
    options.scene = "Land";
    options.files = {
        {"scenes/Land.yaml", "Land: {at: [1000, 5, 0], Terrain: {landscape: test}}"},
        {"terrain/test.yaml", "test: {size: 100, paints: {moss: {}, path: {}}, features: " + features + "}"}};
    return options;
}

TEST(Terrain, FeaturesShapeAndPaintTheLandInOrder)
{
    // Later features work on what earlier ones left. At (32, 80) the hill has already raised the
    // land, but the point is 2 from the centre of the flat, within its radius of 4, so level 3
    // replaces the hill's height. The stream runs into the pond and must not raise a bank in it.
    const TestGame game(Land(R"([
        {at: [30, 70], edge: 20, raise: 10},
        {at: [30, 80], radius: 4, edge: 2, level: 3},
        {through: [[20, 20], [50, 20], [80, 20]], radius: 2, edge: 2, raise: -1, paint: path},
        {at: [70, 60], radius: 10, water: -1, depth: 2},
        {through: [[70, 60], [70, 86]], radius: 2, water: -1, depth: 0.5},
        {rim: 2, edge: 6, raise: 20}])"));
    // Positions and heights are the landscape's own. Halfway down the hill's edge of 20, at x 40,
    // half of the 10 is left. At (40, 24) the path is 4 away, just where its radius of 2 and edge
    // of 2 end. The pond's floor is its water level less its depth, -1 - 2 = -3. Beyond the edge
    // the height of the rim goes on.
    const struct {
        const char* what;
        float x, z, height, path, water;
    } cases[] = {
        {"untouched", 50, 40, 0, 0, 0},
        {"hilltop", 30, 70, 10, 0, 0},
        {"hillside", 40, 70, 5, 0, 0},
        {"flat cut into the hill", 32, 80, 3, 0, 0},
        {"path", 41, 21, -1, 1, 0},
        {"beside the path", 40, 24, 0, 0, 0},
        {"pond", 70, 60, -3, 0, 1},
        {"pond beside the stream, which has no bank there", 74, 60, -2.5f, 0, 1},
        {"stream", 70, 80, -1.5f, 0, 1},
        {"rim", 0, 50, 20, 0, 0},
        {"beyond the edge", -40, 50, 20, 0, 0},
    };
    const Ground& ground = *Ground::Current();
    // The build lays the land out once, and the game takes it from there.
    const TempFolder folder;
    Baked::SetFolder(folder.Path());
    // Keeping has to be on before this landscape is built, as that is what writes test.land; it is
    // off again before the second one is built.
    Baked::SetKeeping(true);
    const Landscape worked(*Content::Find("terrain", "test"));
    Baked::SetKeeping(false);
    ASSERT_TRUE(Files::Exists(folder.Path() + "test.land"));
    const Landscape baked(*Content::Find("terrain", "test"));
    for (const auto& [what, x, z, height, path, water] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(ground.HeightAt(1000 + x, z), 5 + height, 0.01f);
        EXPECT_NEAR(ground.PaintAt(Node::Scalar("path"), 1000 + x, z), path, 0.01f);
        EXPECT_EQ(ground.PaintAt(Node::Scalar("water"), 1000 + x, z), water);
        // The game's ground, the landscape worked out here and the baked one must agree exactly,
        // once the terrain's height of 5 is taken off.
        for (const Landscape* land : {&worked, &baked}) {
            EXPECT_EQ(land->HeightAt({x, z}), ground.HeightAt(1000 + x, z) - 5);
            // Paint 1 is path, the second of the two paints in the data.
            EXPECT_EQ(land->ShareAt(1, {x, z}), ground.PaintAt(Node::Scalar("path"), 1000 + x, z));
            EXPECT_EQ(land->WaterDepthAt({x, z}) > 0, water == 1);
        }
    }
    // The hill's top is at x 1030, so at 1040 the ground falls towards greater x and its normal
    // leans that way.
    EXPECT_GT(ground.NormalAt(1040, 70).x, 0.5f);
}

TEST(Terrain, BadDataNamesItsPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[{paint: lava}]", "no paint 'lava'"}, {"[{edge: 0}]", "above 0"}, {"[{hill: 3}]", "hill"}};
    for (const auto& [features, complaint] : cases) {
        // Asking for the land inside the lambda makes sure that the landscape is loaded there,
        // whether the start of the game or this call does it.
        const auto load = [features = features] { TestGame(Land(features)).The<Terrain>().Land(); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr("terrain/test.yaml:1"), testing::HasSubstr(complaint))));
    }
}

using Triangle = std::array<std::uint32_t, 3>;

// A triangle listed twice collapses into one entry, so callers find repeats by comparing the size
// of the set with the number of indices. Corners keep their order, so the same three starting from
// another corner would count as a different triangle.
std::set<Triangle> TrianglesOf(std::span<const std::uint32_t> indices)
{
    std::set<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.insert({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

std::set<Triangle> TrianglesOf(const LandTile::Surface& surface, const LandTile::Piece& piece)
{
    return TrianglesOf(std::span(surface.indices).subspan(piece.firstIndex, piece.indexCount));
}

// Gathers the triangles of all blocks and checks on the way that the blocks divide the surface:
// none holds a triangle twice, and together they hold exactly as many as the surface lists.
std::set<Triangle> TrianglesOf(const LandTile::Surface& surface)
{
    std::set<Triangle> triangles;
    for (const LandTile::Piece& block : surface.blocks) {
        const std::set<Triangle> ofBlock = TrianglesOf(surface, block);
        EXPECT_EQ(block.indexCount, ofBlock.size() * 3) << "no triangle twice";
        triangles.insert(ofBlock.begin(), ofBlock.end());
    }
    EXPECT_EQ(triangles.size() * 3, surface.indices.size()) << "each triangle in one block";
    return triangles;
}

/// Hills too small for the coarser grids to follow, so that neighbours drawn through other points part, and a pond.
Driver::Options Bumps()
{
    return Land("[{bumps: 2, scale: 7}, {at: [14, 30], radius: 8, edge: 4, water: -1, depth: 1}]");
}

// Works out by brute force which triangles a view can show, and holds AddShown to that. Each of
// them must be drawn, and at the finest step only a small share beyond them.
TEST(LandTile, EveryBlockOfGroundOrWaterThatCanShowIsDrawnAndLittleElse)
{
    const TestGame game(Bumps());
    const Terrain& terrain = *Terrain::Active();
    const std::vector<LandTile> tiles = LandTile::Cut(terrain.Land());
    const LandTile& tile = tiles.at(0);
    // Takes world x and z and measures the height from the ground there, so the eyes stay above
    // the bumps.
    const auto eyeAt = [&](float x, float z, float above) { return Vec3(x, terrain.HeightAt(x, z) + above, z); };
    const struct {
        const char* what;
        Vec3 eye, at;
        /// The share of all its triangles that may be drawn beyond those that can show, when it is cut finest.
        float mostSpare;
    } cases[] = {
        {"from within, looking along", eyeAt(1024, 24, 1), eyeAt(1024, 60, 0), 0.15f},
        {"from a corner, looking out", eyeAt(1001, 1, 1), eyeAt(1000, -40, 0), 0.05f},
        {"from far off", eyeAt(1024, 150, 10), eyeAt(1024, 24, 0), 0.02f},
        {"from above", eyeAt(1024, 24, 8), eyeAt(1024, 24.5f, 0), 0.15f},
        {"looking away", eyeAt(1024, 60, 1), eyeAt(1024, 99, 0), 0},
    };
    // The water's surface comes last, as step 0.
    for (const int step : {1, 2, 4, 0}) {
        const LandTile::Surface surface = step > 0 ? tile.Land(step) : tile.Water();
        const std::set<Triangle> ground = TrianglesOf(surface);
        // A side has 24 cells at step 1 and 6 at step 4. Each cell has two triangles, and so has
        // each stretch of hem along the four sides: at step 4 that makes 2 * (36 + 24) = 120.
        const int cells = step > 0 ? 24 / step : 0;
        if (step > 0)
            ASSERT_EQ(ground.size(), 2u * (cells * cells + 4 * cells)) << "every cell and the hem, step " << step;
        else
            ASSERT_GT(ground.size(), 100u) << "a pond";

        for (const auto& [what, eye, at, mostSpare] : cases) {
            SCOPED_TRACE(fmt::format("{}, step {}", what, step));
            const Viewpoint view = Viewpoint::Perspective(eye, LookRotation(at - eye), 55, 16.0f / 9, 0.3f);
            std::vector<std::uint32_t> shown;
            // Vertices are relative to the terrain, so its position is handed over along with the
            // view, which is in world space. The boxes below add it for the same reason.
            surface.AddShown(view, terrain.Position(), shown);
            const std::set<Triangle> drawn = TrianglesOf(shown);
            std::size_t needed = 0, missed = 0;
            for (const Triangle& triangle : ground) {
                // Starting inside out lets the first corner set both ends of the box.
                Vec3 low(1e9f), high(-1e9f);
                for (const std::uint32_t corner : triangle) {
                    low = glm::min(low, terrain.Position() + surface.vertices[corner].position);
                    high = glm::max(high, terrain.Position() + surface.vertices[corner].position);
                }
                if (view.SeesBox(low, high)) {
                    ++needed;
                    missed += drawn.contains(triangle) ? 0 : 1;
                }
            }
            EXPECT_EQ(missed, 0u) << "of " << needed;
            const float spare = static_cast<float>(drawn.size() - needed) / ground.size();
            // The case's own limit holds only at step 1. Coarser surfaces and the water may draw
            // up to everything, so for them the test asks only that nothing is missed.
            EXPECT_LE(spare, step == 1 ? mostSpare : 1);
        }
    }
}

// Cuts two neighbouring tiles at different steps and walks along their shared edge, checking that
// the hems close the height between the two grounds wherever these part.
TEST(LandTile, AHemHidesTheGapToANeighbourDrawnThroughOtherPoints)
{
    const TestGame game(Bumps());
    const std::vector<LandTile> tiles = LandTile::Cut(Terrain::Active()->Land());
    // The west tile's east edge, where the middle one begins.
    const LandTile& west = tiles.at(0);
    const LandTile& middle = tiles.at(1);
    const float edge = 48;
    ASSERT_EQ(west.high.x, edge);
    ASSERT_EQ(middle.low.x, edge);

    // Where the upright line at `z` on the edge meets a surface's hem there, which hangs straight down from it: the
    // height of the ground, and the heights that the hem covers.
    struct Crossing {
        float ground = -1e9f;
        std::vector<std::pair<float, float>> covered;
    };
    const auto crossing = [&](const LandTile::Surface& surface, float z) {
        Crossing found;
        for (const Triangle& triangle : TrianglesOf(surface)) {
            const auto isOnEdge = [&](std::uint32_t corner) { return surface.vertices[corner].position.x == edge; };
            // Only the hem has triangles with all three corners on the edge; those of the ground
            // reach into the tile.
            if (!std::ranges::all_of(triangle, isOnEdge))
                continue;
            // Top starts below bottom, so a triangle that the upright line misses keeps them that
            // way round and is passed over below.
            float top = -1e9f, bottom = 1e9f;
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 from = surface.vertices[triangle[corner]].position;
                const Vec3 to = surface.vertices[triangle[(corner + 1) % 3]].position;
                // The product is zero or less only when z lies between the two ends. Sides that
                // run straight up have no z to divide by and are left to the other two sides.
                if (from.z != to.z && (z - from.z) * (z - to.z) <= 0) {
                    const float y = glm::mix(from.y, to.y, (z - from.z) / (to.z - from.z));
                    top = std::max(top, y);
                    bottom = std::min(bottom, y);
                }
            }
            if (top >= bottom) {
                // The hem hangs from the ground, so the highest point it reaches at this z is the
                // ground's own height.
                found.ground = std::max(found.ground, top);
                found.covered.emplace_back(bottom, top);
            }
        }
        return found;
    };
    // Either hem may close the gap, as the higher ground's hem hangs down past the lower one.
    const auto isCovered = [](float y, const Crossing& one, const Crossing& other) {
        const auto within = [y](std::pair<float, float> span) { return span.first <= y && y <= span.second; };
        return std::ranges::any_of(one.covered, within) || std::ranges::any_of(other.covered, within);
    };

    for (const auto& [fine, coarse] : {std::pair(1, 2), std::pair(1, 4), std::pair(2, 4)}) {
        SCOPED_TRACE(fmt::format("step {} beside step {}", fine, coarse));
        const LandTile::Surface westSurface = west.Land(fine);
        const LandTile::Surface middleSurface = middle.Land(coarse);
        float widest = 0;
        // Samples start a quarter of a unit in and go on by halves, so they fall between whole
        // units and not on them.
        for (float z = west.low.z + 0.25f; z < west.high.z; z += 0.5f) {
            const Crossing fromWest = crossing(westSurface, z);
            const Crossing fromMiddle = crossing(middleSurface, z);
            ASSERT_FALSE(fromWest.covered.empty() || fromMiddle.covered.empty()) << "at " << z;
            const float low = std::min(fromWest.ground, fromMiddle.ground);
            const float high = std::max(fromWest.ground, fromMiddle.ground);
            widest = std::max(widest, high - low);
            for (float y = low; y <= high; y += 0.01f)
                ASSERT_TRUE(isCovered(y, fromWest, fromMiddle)) << "a gap at " << z << ", " << y;
        }
        // Without this the test would also pass on land where both steps happen to follow the same
        // edge and there is nothing to hide.
        EXPECT_GT(widest, 0.2f) << "the edges part";
    }
}

} // namespace
