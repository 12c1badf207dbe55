#pragma once

#include "engine/graphics/skeleton.h"

#include <map>
#include <memory>
#include <mutex>

class Part;

/// Colours by name.
using Palette = std::map<std::string, Color>;

/// A thing to be seen, described by shapes in data/models (docs/models.md). Meshes are built when first asked for,
/// on any thread.
class Model {
public:
    static constexpr std::string_view catalogue = "models";
    static constexpr int detailCount = 3;
    static constexpr int maxJoints = Skeleton::maxJoints;

    explicit Model(const Node& node);

    /// Detail 0 is for close by; 1 has about a third of its triangles and 2 about a tenth.
    const Mesh& MeshAt(int detail) const;
    /// A new mesh in a material's colours, which replace those of the same name and switch on the parts that wait for
    /// them.
    Mesh Build(int detail, const Palette& colors) const;
    /// The same before any shade is baked in, for use as a part of another model.
    Mesh Assemble(int detail, const Palette& colors) const;
    const MeshBounds& Extent() const;

    /// Joint 0 is "root"; a rigid model has no other.
    const std::vector<Joint>& Joints() const { return finalJoints; }
    bool IsRigid() const { return finalJoints.size() == 1; }
    std::optional<int> FindJoint(std::string_view name) const { return skeleton.Find(name); }
    /// How much larger the model is than its shapes were written.
    float Scale() const { return reshaping[0][1][1]; }
    /// Where data describes it, which tells it from every other model of the same data; empty for one made in code.
    const std::string& Origin() const { return origin; }

private:
    void Inherit(const Node& node);
    void Proportion();
    /// Takes the extent from the bake, or from the finest mesh, which is put together unless it is given.
    void Measure(const Mesh* finest) const;

    std::string origin;
    Palette palette;
    Skeleton skeleton;
    std::vector<std::shared_ptr<const Part>> parts;
    float occlusion = 0.5f;
    /// The size of each joint's part of the body, with all that hangs from it; the root's is the model's scale.
    std::map<int, Vec3> proportions;
    std::vector<Mat4> reshaping;
    std::vector<Joint> finalJoints;

    mutable std::array<Mesh, detailCount> meshes;
    mutable std::array<std::once_flag, detailCount> builds;
    mutable std::once_flag measuring;
    mutable MeshBounds extent;
};
