/*
 * Compares the grass that a patch chooses to draw with a slow count, triangle by triangle, of what
 * could show. A meadow of bumpy ground gives one patch, which is looked at from several places.
 * For each view no triangle that can show may be missing, and the number of needless ones is
 * limited, so the patch can neither leave gaps nor simply draw everything.
 */
#include "engine/graphics/lighting.h"
#include "engine/graphics/terrain/grass_patch.h"
#include "engine/graphics/terrain/ground_picture.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/graphics/viewpoint.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// Bumpy grassland, so that the tufts of one cell stand at different heights.
Driver::Options Meadow()
{
    Driver::Options options;
    options.scene = "Meadow";
    options.files = {{"scenes/Meadow.yaml", "Meadow: {at: [100, 5, 0], Terrain: {landscape: test}}"},
                     {"terrain/test.yaml",
                      "test: {size: 60, paints: {moss: {grass: 1, grassHeight: 1.6, flowers: "
                      "[white], flowering: 0.3}}, features: [{bumps: 4, scale: 8}]}"}};
    return options;
}

/// Whether the grass shader leaves a tuft of this rank, at this distance from the eye, any of its size.
bool Stands(float rank, float distance)
{
    // Nearness is 1 up to thickWithin and falls to 0 at grassWithin. Half way between them its
    // square is 0.25, so only tufts whose rank plus rankLead is below 0.25 still stand: high ranks
    // vanish first.
    const float nearness =
        Clamp01((GrassPatch::grassWithin - distance) / (GrassPatch::grassWithin - GrassPatch::thickWithin));
    return nearness * nearness / (rank + GrassPatch::rankLead) > 1;
}

using Triangle = std::array<std::uint32_t, 3>;

std::set<Triangle> TrianglesOf(const std::vector<std::uint32_t>& indices)
{
    // Triangles are told apart by their corners in the order given, so both lists compared must
    // name the corners in the same order.
    std::set<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.insert({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

TEST(Grass, EveryTuftThatCanShowIsDrawnAndLittleElse)
{
    const TestGame game(Meadow());
    const Terrain& terrain = *Terrain::Active();
    const GroundPicture ground(terrain, Lighting::Settings());
    // The square from 12 to 24 on each side, whose middle is at (118, 18) in the world.
    const GrassPatch patch(terrain.Land(), ground, {1, 1}, 0.5f);
    // With few triangles or a single cell there would be little to leave out, and the limits below
    // would say nothing.
    ASSERT_GT(patch.indices.size(), 3000u);
    ASSERT_GT(patch.cells.size(), 1u);

    const auto height = [&](float x, float z) { return terrain.HeightAt(x, z); };
    const struct {
        const char* what;
        Vec3 eye, at;
        /// The share of all triangles that may be drawn beyond those that can show.
        float mostSpare;
    } cases[] = {
        {"from within, looking along", {118, height(118, 13) + 1, 13}, {118, height(118, 30), 30}, 0.3f},
        {"from close by, looking across a corner", {110, height(110, 10) + 1, 10}, {140, 4, 22}, 0.15f},
        {"from 30 units off", {118, height(118, 18) + 3, -12}, {118, 5, 18}, 0.01f},
        {"from the edge of sight", {118, 8, 70}, {118, 5, 18}, 0.01f},
        {"from above", {118, 40, 18.5f}, {118, 5, 18}, 0.01f},
        {"looking away", {118, height(118, 10) + 1, 10}, {118, 5, -20}, 0},
        {"beyond sight", {118, 8, 90}, {118, 5, 18}, 0},
    };
    // The spare share is measured against the whole patch, not against what is needed: of 1200
    // triangles, 0.01 allows 12 too many.
    const auto all = static_cast<float>(TrianglesOf(patch.indices).size());
    for (const auto& [what, eye, at, mostSpare] : cases) {
        SCOPED_TRACE(what);
        const Viewpoint view = Viewpoint::Perspective(eye, LookRotation(at - eye), 55, 16.0f / 9, 0.3f);
        std::vector<std::uint32_t> shown;
        patch.AddShown(view, terrain.Position(), shown);
        const std::set<Triangle> drawn = TrianglesOf(shown);
        // The set drops repeats, so the sizes agree only if no triangle was added twice.
        ASSERT_EQ(drawn.size() * 3, shown.size()) << "each triangle once";

        std::size_t needed = 0, missed = 0;
        for (const Triangle& triangle : TrianglesOf(patch.indices)) {
            // The first corner speaks for the whole tuft: its root gives the distance and its rank
            // decides whether the tuft stands.
            const GrassPatch::Vertex& first = patch.vertices[triangle[0]];
            const Vec3 foot = terrain.Position() + first.root;
            // One visible corner is enough. A corner's place is its root plus its reach, moved by
            // the terrain's position, because the patch keeps its vertices relative to the
            // terrain.
            const bool isInSight = std::ranges::any_of(triangle, [&](std::uint32_t corner) {
                return view.Sees(terrain.Position() + patch.vertices[corner].root + patch.vertices[corner].reach, 0);
            });
            if (isInSight && Stands(first.rank, Distance(eye, foot))) {
                ++needed;
                missed += drawn.contains(triangle) ? 0 : 1;
            }
        }
        EXPECT_EQ(missed, 0u) << "of " << needed;
        EXPECT_LE(static_cast<float>(drawn.size() - needed) / all, mostSpare);
    }
}

} // namespace
