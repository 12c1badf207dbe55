#pragma once

#include "engine/scene/baked.h"
#include "engine/scene/fields.h"
#include "engine/scene/math.h"

#include <cstdint>
#include <string>
#include <vector>

/// What counts as walkable ground.
struct BakeSettings {
    float cellSize = 0.5f;
    float agentRadius = 0.5f;
    float agentHeight = 1.4f;
    float tallHeight = 4; ///< Tall agents keep out of places with less headroom than this.
    float stepHeight = 0.6f;
    float steepestSlope = 45;

    FIELDS(cellSize, agentRadius, agentHeight, tallHeight, stepHeight, steepestSlope)
};

/// A jump between two places, possible both ways.
struct LinkEnds {
    Vec3 start{}, end{};
};

/// Everything that a navigation mesh is made from.
struct BakeInput {
    BakeSettings settings;
    std::vector<Vec3> corners; ///< Three to a triangle.
    std::vector<LinkEnds> links;
};

/// The kinds of polygon in a baked mesh. Queries pick among them by mask.
enum PolygonFlag : uint16_t { OpenGround = 1, LowPassage = 2, JumpLink = 4 };

/// Raise its version with every change to how tiles are baked or kept.
inline constexpr Baked::Kind bakedTiles{".navmesh", 2};

/// A baked mesh as it is kept on disk: one block of bytes for each square tile of the world.
struct BakedTiles {
    Vec3 origin{};
    float tileWidth = 1;
    std::vector<std::string> tiles;

    /// The bytes that Parse reads.
    std::string Serialise() const;
    /// False when the bytes cannot have come from Serialise.
    bool Parse(std::string_view bytes);
};

/// Throws when a link has no ground under one of its ends.
BakedTiles Bake(const BakeInput& input);
