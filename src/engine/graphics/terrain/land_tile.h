#pragma once

#include "engine/scene/math.h"

#include <cstdint>
#include <vector>

class Landscape;

/// A square piece of a landscape that is seen, or not, as a whole. Places are the landscape's own.
class LandTile {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// The depth of the water there.
        float depth;
    };
    struct Surface {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    static std::vector<LandTile> Cut(const Landscape& land);

    /// The ground through every `step`th point of the grid, with a hem that hides the gaps to coarser neighbours.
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
