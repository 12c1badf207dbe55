#pragma once

#include "engine/scene/transform.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class Node;

/// Circles on the ground that scattering keeps out of.
class Clearings {
public:
    void Add(Vec2 center, float radius);
    bool IsClear(Vec2 spot, float margin) const;
    /// Differs with the circles that have been added.
    std::uint64_t Fingerprint() const { return fingerprint; }

private:
    struct Circle {
        Vec2 center;
        float radius;
    };

    std::unordered_map<int, std::vector<Circle>> bySquare;
    std::uint64_t fingerprint = 0;
};

/// The places that a scatter rule chooses, in the space of `parent`. See docs/content.md. A forest's thousands of
/// plants take a tenth of a second to place, so the build bakes them.
std::vector<Transform> Scatter(const Node& rule, const Transform& parent, const Clearings& clearings);

/// Drops a transform in world space onto the ground, tilted to it by `align`, from 0 (upright) to 1.
Transform StoodOnGround(Transform world, float align, const Node& place);
