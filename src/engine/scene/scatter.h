#pragma once

#include "engine/scene/transform.h"

#include <unordered_map>
#include <vector>

class Node;

/// Circles on the ground that scattering keeps out of.
class Clearings {
public:
    void Add(Vec2 center, float radius);
    bool IsClear(Vec2 spot, float margin) const;

private:
    struct Circle {
        Vec2 center;
        float radius;
    };

    std::unordered_map<int, std::vector<Circle>> bySquare;
};

/// The places that a scatter rule chooses, in the space of `parent`. See docs/content.md.
std::vector<Transform> Scatter(const Node& rule, const Transform& parent, const Clearings& clearings);

/// Drops a transform in world space onto the ground, tilted to it by `align`, from 0 (upright) to 1.
Transform StoodOnGround(Transform world, float align, const Node& place);
