#pragma once

#include "engine/scene/math.h"

#include <cstdint>
#include <vector>

/// A point of the navigation mesh and the polygon it lies on.
struct NavSpot {
    uint32_t polygon = 0;
    Vec3 position{};
};

/// A partial path ends as near to its goal as the ground allows.
enum class PathStatus { Complete, Partial, Invalid };

/// A way across the navigation mesh. Keep one and reuse it: it keeps its memory.
struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners; ///< From the start to the end, both included.
    std::vector<uint32_t> polygons; ///< For each corner, the polygon or link that is entered there.

    float Length() const
    {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i)
            length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

/// Where a traveller can go besides open ground.
struct NavAbilities {
    bool fitsLowPassages = true;
    bool jumpsLinks = true;
};
