#pragma once

#include "engine/scene/math.h"

#include <array>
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
    enum Side { West, East, South, North };
    struct Surface {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        /// The ground in square blocks; then, on each side, the hem that hangs below its edge.
        std::vector<Piece> blocks;
        std::array<Piece, 4> hems;

        /// Adds the indices of the blocks that may show in the view and of the hems on the sides asked for, with the
        /// land's corner at `origin`.
        void AddShown(const Viewpoint& view, Vec3 origin, std::array<bool, 4> hemmed,
                      std::vector<std::uint32_t>& shown) const;
    };

    static std::vector<LandTile> Cut(const Landscape& land);
    /// How many tiles a row of them holds, west to east.
    static int Across(const Landscape& land);

    /// The ground through every `step`th point of the grid. Where a neighbour is drawn through other points their
    /// edges part a little, and the hem on that side hides the gap.
    Surface Land(int step) const;
    /// Empty on dry land.
    Surface Water() const;

    /// The corners of a box around it.
    Vec3 low{0};
    Vec3 high{0};
    /// Its column and row among the tiles.
    glm::ivec2 Spot() const;

private:
    LandTile(const Landscape& land, glm::ivec2 firstCell);
    Vertex VertexAt(glm::ivec2 point) const;

    const Landscape* land;
    glm::ivec2 firstCell;
};
