#pragma once

#include "engine/scene/math.h"

#include <cstdint>
#include <vector>

class Landscape;
class Viewpoint;

/// A square piece of a landscape that is seen, or not, as a whole. Places are the landscape's own.
class LandTile {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// The depth of the water there.
        float depth;
    };
    /// Some of a surface's indices, which are drawn or left out together.
    struct Piece {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// The corners of a box around its triangles.
        Vec3 low{0};
        Vec3 high{0};
    };
    struct Surface {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        /// Square blocks of it, which the view tests on their own.
        std::vector<Piece> blocks;

        /// Adds the indices of the blocks that may show in the view, with the land's corner at `origin`.
        void AddShown(const Viewpoint& view, Vec3 origin, std::vector<std::uint32_t>& shown) const;
    };

    static std::vector<LandTile> Cut(const Landscape& land);

    /// The ground through every `step`th point of the grid, with a hem that hides the gaps to coarser neighbours.
    /// A block at the edge takes the hem along its side.
    Surface Land(int step) const;
    /// Empty on dry land.
    Surface Water() const;

    /// The corners of a box around it.
    Vec3 low{0};
    Vec3 high{0};

private:
    LandTile(const Landscape& land, glm::ivec2 firstCell);
    Vertex VertexAt(glm::ivec2 point) const;

    const Landscape* land;
    glm::ivec2 firstCell;
};
