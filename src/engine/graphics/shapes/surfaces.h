#pragma once

#include "engine/graphics/mesh.h"

/// The colour of a vertex that waits for that of its part, or of the group around the part.
inline constexpr Vec3 unpainted{-1};
inline bool IsPainted(const Vertex& vertex)
{
    return vertex.color.r >= 0;
}

/// A bare shape, with how far along it (0 to 1) each vertex lies if it has a length to run along.
struct Surface {
    Mesh mesh;
    std::vector<float> along;
};

/// A point on the middle line of a tube.
struct TubePoint {
    Vec3 position{0};
    float radius = 0;
};

enum class TubeEnds { Round, Flat, Open };

/// Spins a profile of (radius, height) points about y. Sharp corners of the profile stay sharp.
Surface LatheSurface(std::vector<Vec2> profile, int sides);
Surface BallSurface(Vec3 radii, int sides, int steps);
/// `flatten` scales the cross-section along the direction that starts nearest to y.
Surface TubeSurface(const std::vector<TubePoint>& path, int sides, TubeEnds ends, float flatten);
/// A centred box whose faces are cut into `steps` cells and whose edges are rounded in `arcs` strips.
Surface BoxSurface(Vec3 size, float bevel, glm::ivec3 steps, int arcs);
/// An outline in the xy plane, given thickness along z.
Surface SlabSurface(std::vector<Vec2> outline, float thickness);
/// A two-sided blade that grows along y. It is widest at the share `widest` of its length; `fold` lifts its edges.
Surface LeafSurface(Vec2 size, float widest, float fold, int steps);
