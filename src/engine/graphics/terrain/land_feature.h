#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/ground.h"
#include "engine/scene/node.h"

#include <optional>

/// One stroke in the making of a landscape: a region, and what is done to it. A hill, a path and a pond differ only in
/// which of the fields they set.
struct LandFeature {
    /// A point of the grid that the feature reaches.
    struct Point {
        std::size_t index;
        Vec2 place;
        /// The distance from the region's outline, negative inside it.
        float outside;
        /// From 0 at the start of a line to 1 at its end.
        float along;
    };

    std::vector<Point> PointsOn(const HeightGrid& grid, int seed) const;

    // The region: around a point, along a curve, within `rim` of the land's edge, or else everywhere.
    std::optional<Vec2> at;
    std::vector<Vec2> through;
    std::optional<float> rim;
    float radius = 0;
    /// The width of the band around the region in which the feature fades out.
    float edge = 4;
    /// How far the outline strays.
    float ragged = 0;
    /// Keeps only this share of the region, in patches about `scale` across.
    float cover = 1;

    // What is done there, in this order.
    std::optional<float> level;
    float raise = 0;
    /// The height of bumps about `scale` across.
    float bumps = 0;
    float scale = 40;
    /// The height of the surface of water that fills the region, and how far it drops from a line's start to its end.
    std::optional<float> water;
    float fall = 0;
    float depth = 1;
    Node paint;

    FIELDS(at, through, rim, radius, edge, ragged, cover, level, raise, bumps, scale, water, fall, depth, paint)
};
