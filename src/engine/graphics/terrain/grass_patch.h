#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/random.h"

#include <cstdint>
#include <vector>

class GroundPicture;
class Landscape;
class Viewpoint;
struct GroundPaint;

/// The grass and blossoms on a small square of land. Its tufts come in no order of place, so the first so many of them
/// are an even, thinner meadow: that is all that is drawn from afar. The square is cut into cells, each of which is
/// tested against the view and drawn only as far as its nearest tuft needs.
class GrassPatch {
public:
    static constexpr float side = 12;
    static constexpr int cellsAcross = 4;
    /// All tufts stand within the first distance, and none beyond the second.
    static constexpr float thickWithin = 14;
    static constexpr float grassWithin = 62;
    /// How far the wind leans a blade for each unit of its height and for each of the wind's strength, and how far
    /// a passing animal presses its top aside.
    static constexpr float swayPerHeight = 0.11f;
    static constexpr float trodden = 0.5f;
    /// A tuft stands while the square of its nearness is above its rank and this lead, so that even the first one
    /// sinks away before the end of the grass. The shader and the culling both take it from here.
    static constexpr float rankLead = 0.01f;
    /// A tuft ducks into the ground before the eye: it has no size within the first distance, and all of it beyond
    /// the second.
    static constexpr float ducksWithin = 1;
    static constexpr float uprightBeyond = 3.5f;

    struct Vertex {
        Vec3 root;
        /// From the root to the vertex.
        Vec3 reach;
        Vec3 color;
        /// From 0 for the first tuft to 1 for the last.
        float rank;
    };

    /// Part of the square, whose tufts lie together in the indices in their order of rank.
    struct Cell {
        struct Tuft {
            float rank = 0;
            Vec3 root{0};
            /// How far from the root its blades can reach, swaying or trodden down.
            float reach = 0;
            /// How many of the cell's indices belong to it and those before it.
            std::uint32_t indicesUpTo = 0;
        };

        /// Around the roots of its tufts, from which their distance is measured.
        MeshBounds roots;
        /// Around all that its blades can reach.
        MeshBounds reach;
        std::size_t firstIndex = 0;
        std::vector<Tuft> tufts;
    };

    /// The share of the tufts, by rank, that stand at a distance; the rest have sunk away.
    static float ShareStandingAt(float distance);
    /// Whether the grass shader leaves a tuft of this rank, at this distance from the eye, any of its size.
    static bool Stands(float rank, float distance);

    GrassPatch(const Landscape& land, const GroundPicture& ground, glm::ivec2 square, float density);

    /// Adds the indices of the tufts that may show in the view, with the land's corner at `origin`.
    void AddShown(const Viewpoint& view, Vec3 origin, std::vector<std::uint32_t>& shown) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Cell> cells;

private:
    /// What the blades of one tuft share.
    struct TuftLook {
        Vec3 root;
        float height;
        Vec3 footColor;
        Vec3 tipColor;
        float rank;
    };

    void Sow(const Landscape& land, const GroundPicture& ground, Vec2 place, float rank);
    void AddBlade(const TuftLook& tuft, float yaw);
    void AddBlossom(const TuftLook& tuft, Vec3 petals, Vec3 heart);
    void Add(const TuftLook& tuft, Vec3 reach, Vec3 color) { vertices.push_back({tuft.root, reach, color, tuft.rank}); }
    /// Triangles among the last `count` vertices, which are numbered from 0.
    void Join(std::uint32_t count, std::initializer_list<std::uint32_t> corners);
    /// Puts the indices of each cell's tufts together, and measures the cells.
    void SortIntoCells(glm::ivec2 square, const std::vector<std::size_t>& tuftEnds);

    RandomSource chance;
};
