#pragma once

#include "engine/scene/math.h"
#include "engine/scene/random.h"

#include <cstdint>
#include <vector>

class GroundPicture;
class Landscape;
struct GroundPaint;

/// The grass and blossoms on a small square of land. Its tufts come in no order of place, so the first so many of them
/// are an even, thinner meadow: that is all that is drawn from afar.
class GrassPatch {
public:
    static constexpr float side = 12;

    struct Vertex {
        Vec3 root;
        /// From the root to the vertex.
        Vec3 reach;
        Vec3 color;
        /// From 0 for the first tuft to 1 for the last.
        float rank;
    };

    GrassPatch(const Landscape& land, const GroundPicture& ground, glm::ivec2 square, float density);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// How many of the indices belong to tufts up to each of a row of evenly spaced ranks.
    std::vector<int> indicesUpTo;

private:
    /// What the blades of one tuft share.
    struct Tuft {
        Vec3 root;
        float height;
        Vec3 footColor;
        Vec3 tipColor;
        float rank;
    };

    void Sow(const Landscape& land, const GroundPicture& ground, Vec2 place, float rank);
    void AddBlade(const Tuft& tuft, float yaw);
    void AddBlossom(const Tuft& tuft, Vec3 petals, Vec3 heart);
    void Add(const Tuft& tuft, Vec3 reach, Vec3 color) { vertices.push_back({tuft.root, reach, color, tuft.rank}); }
    /// Triangles among the last `count` vertices, which are numbered from 0.
    void Join(std::uint32_t count, std::initializer_list<std::uint32_t> corners);

    RandomSource chance;
};
