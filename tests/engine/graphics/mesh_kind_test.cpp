/*
 * Builds the same models with and without lamplight and compares the meshes. A lamplit mesh is
 * either cut finer, to at most twice the indices, or left as it was and reported as too coarse,
 * which stands for lighting it by the pixel.
 */
#include "engine/graphics/drawing/mesh_kind.h"

#include "engine/graphics/drawing/packed_mesh.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace {

TEST(MeshKind, ALamplitWallIsCutFinerWhereThatCostsLittleAndLitPixelByPixelWhereItWouldCostMore)
{
    const Material plain;
    const struct {
        const char* parts;
        bool isLitPerPixel;
    } cases[] = {
        {"[{box: [60, 60, 1]}]", true},
        {"[{box: [60, 60, 1], steps: [12, 12, 1]}, {box: [60, 1, 1], at: [0, 31, 0]}]", false},
        {"[{box: 5}]", false},
    };
    for (const auto& [parts, isLitPerPixel] : cases) {
        SCOPED_TRACE(parts);
        const Model model(Node::Parse(std::string("parts: ") + parts, "test.yaml"));
        // The two differ only in the last argument, so a difference between their meshes comes
        // from the lamplight.
        const MeshKind unlit(model, plain, 0, false), lamplit(model, plain, 0, true);
        const PackedMesh whole = unlit.Build(), shown = lamplit.Build();
        EXPECT_FALSE(unlit.IsTooCoarseForLamplight(whole));
        EXPECT_EQ(lamplit.IsTooCoarseForLamplight(shown), isLitPerPixel);
        if (isLitPerPixel)
            EXPECT_EQ(shown.indices, whole.indices);
        else
            EXPECT_LE(shown.indices.size(), 2 * whole.indices.size());
    }
    const Model longWall(
        Node::Parse("parts: [{box: [60, 60, 1], steps: [12, 12, 1]}, {box: [60, 1, 1]}]", "test.yaml"));
    // The limit of twice the indices would also hold if nothing were ever cut, so here the lamplit
    // mesh must be larger.
    EXPECT_GT(MeshKind(longWall, plain, 0, true).Build().indices.size(),
              MeshKind(longWall, plain, 0, false).Build().indices.size())
        << "the long strip is cut";
}

} // namespace
