#pragma once

#include "engine/graphics/mesh.h"

class Node;

/// The ways a part is pushed out of its plain shape: taper and bend up its height, then roughness.
class Warp {
public:
    explicit Warp(const Node& part);
    void Apply(Mesh& mesh) const;

private:
    Vec3 Move(Vec3 point, const MeshBounds& bounds) const;

    float taper, bend;
    Vec2 rough{0, 1};
    int seed;
};
