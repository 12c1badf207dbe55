#pragma once

#include "engine/graphics/mesh.h"

#include <optional>
#include <string>
#include <string_view>

class Node;

/// A point of a model that turns, taking its vertices and its child joints along.
struct Joint {
    std::string name;
    int parent = -1; ///< Always earlier in the list.
    Vec3 position{0}; ///< At rest, in the model's space.
    int twin = 0; ///< The joint in the mirror: "earL" for "earR", and itself for one on the middle line.
};

/// The joints of a model. The first is always "root", at the origin.
class Skeleton {
public:
    static constexpr int maxJoints = 48;

    /// Adds the joints described, or moves those already there. A name ending in R gets a mirrored twin ending in L.
    void Read(const Node& descriptions);
    std::optional<int> Find(std::string_view name) const;
    int Require(const Node& name) const;

    /// Ties a vertex to a run of joints, by where along the run it lies.
    void Bind(Vertex& vertex, const std::vector<int>& chain) const;

    std::vector<Joint> joints{{.name = "root"}};

private:
    int Put(const std::string& name, int parent, Vec3 position);
};

/// Adds up the pull of joints on a vertex and keeps the two strongest.
class JointMix {
public:
    void Add(const Vertex& vertex, float share);
    void ApplyTo(Vertex& vertex) const;

private:
    std::array<float, Skeleton::maxJoints> shares{};
};

/// Moves each vertex by the matrices of its joints.
void ApplySkin(Mesh& mesh, const std::vector<Mat4>& matrices);
