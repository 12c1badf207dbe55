#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/transform.h"

class Node;

/// Where one copy of a part goes, and how its colours differ.
struct Copy {
    Mat4 matrix{1};
    Vec3 tint{1};
};

/// Reads how a part is scaled, turned, repeated, varied and moved.
class Copies {
public:
    explicit Copies(const Node& part);

    std::vector<Copy> InPlace() const { return At(places); }
    /// Copies spread over the surface of another part, standing along its normals.
    std::vector<Copy> Over(const Mesh& host) const;
    float Scale() const;

private:
    std::vector<Copy> At(const std::vector<Transform>& spots) const;
    void Repeat(const std::vector<Transform>& pattern);

    Transform own;
    std::vector<Transform> places{Transform{}};
    Vec3 varyAt{0}, varyTurn{0};
    float varyScale = 0, varyShade = 0, varyHue = 0;
    int count;
    Vec3 facing;
    float spread;
    int seed;
};
