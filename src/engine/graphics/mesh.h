#pragma once

#include "engine/scene/math.h"

#include <array>
#include <cstdint>
#include <vector>

/// A corner of a mesh's triangles.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec3 color{1};
    float glow = 0; ///< 0 is lit by the scene, 1 shines in its own colour.
    std::array<std::uint8_t, 2> joints{};
    float weight = 0; ///< The share of the second joint.
};

/// The smallest upright box around some points.
struct MeshBounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(Size()) * 0.5f; }
};

/// Coloured triangles. A triangle (a, b, c) is seen from the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    MeshBounds Extent() const;

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void Append(const Mesh& other);
    /// Moves every vertex; a mirroring matrix leaves the faces looking outwards.
    void Transform(const Mat4& matrix);
    void TurnInsideOut();
    /// Gives each vertex the mean normal of the triangles that share it.
    void SmoothNormals();
};
