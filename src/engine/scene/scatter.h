#pragma once

#include "engine/scene/transform.h"

#include <vector>

class Node;

/// A circle on the ground that later scattering keeps out of.
struct Clearing {
    Vec2 center;
    float radius;
};

/// The places that a scatter rule chooses, in the space of `parent`. See docs/content.md.
std::vector<Transform> Scatter(const Node& rule, const Transform& parent, const std::vector<Clearing>& clearings);

/// Drops a transform in world space onto the ground, tilted to it by `align`, from 0 (upright) to 1.
Transform StoodOnGround(Transform world, float align, const Node& place);
