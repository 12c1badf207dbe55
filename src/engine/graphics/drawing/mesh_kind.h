#pragma once

#include <compare>
#include <cstdint>
#include <set>

class Model;
struct Material;
struct PackedMesh;

/// All that one mesh to be drawn differs from another by.
class MeshKind {
public:
    /// Every one that the scene's models can come to need, those of hidden models too.
    static std::set<MeshKind> AllInScene();

    MeshKind(const Model& model, const Material& material, int detail, bool isLamplit);

    /// Safe on any thread.
    PackedMesh Build() const;
    /// Whether the corners of this kind's `mesh` lie too far apart to show a pool of lamplight, as a wall's do, so
    /// that lamps must light it pixel by pixel.
    bool IsTooCoarseForLamplight(const PackedMesh& mesh) const;

    auto operator<=>(const MeshKind&) const = default; // NOLINT(modernize-use-nullptr): a false alarm

private:
    /// Differs whenever the mesh would.
    std::uint64_t Key() const;
    PackedMesh Work() const;
    float LongestEdgeForLamplight() const;

    const Model* model;
    /// Null when the material changes none of the colours.
    const Material* recolouring;
    int detail;
    bool isLargeAndLamplit;
};
