/*
 * Pushes the vertices of a mesh out of shape by a few numbers read from a part's description.
 * Apply measures the mesh once, then sends each vertex and four points around it through Move,
 * which tapers, then bends, then roughens. The result of Move hangs on the place and those first
 * bounds alone, so the moved points also show which way the warped surface faces.
 */
#include "engine/graphics/shapes/warp.h"

#include "engine/graphics/noise.h"
#include "engine/graphics/shapes/reading.h"

#include <algorithm>
#include <cmath>

Warp::Warp(const Node& part)
    : taper(NumberOr(part, "taper", 1))
    , bend(glm::radians(NumberOr(part, "bend", 0)))
    , seed(CountOr(part, "seed", 1))
{
    if (const Node* bumps = part.Find("rough"))
        rough = ReadSize(*bumps, 2);
}

Vec3 Warp::Move(Vec3 point, const MeshBounds& bounds) const
{
    const float height = std::max(bounds.Size().y, 1e-6f), rise = (point.y - bounds.min.y) / height;
    const float width = 1 + (taper - 1) * rise;
    point *= Vec3(width, 1, width);
    if (bend != 0) {
        // The line z = 0 becomes an arc of unchanged length: a height of 2 bent by 90 degrees gets
        // a radius of about 1.27, and its top ends 1.27 up and 1.27 along z.
        const float radius = height / bend, arm = radius - point.z;
        point = {point.x, bounds.min.y + arm * std::sin(bend * rise), radius - arm * std::cos(bend * rise)};
    }
    if (rough[0] > 0) {
        // Pushing by place alone, not along normals, keeps the faces at a sharp edge together.
        const Vec3 place = point / rough[1];
        point += rough[0] * Vec3(SpaceNoise(place, seed), SpaceNoise(place, seed + 101), SpaceNoise(place, seed + 202));
    }
    return point;
}

void Warp::Apply(Mesh& mesh) const
{
    if (taper == 1 && bend == 0 && rough[0] == 0)
        return;
    const MeshBounds bounds = mesh.Extent();
    const float step = rough[0] > 0 ? rough[1] / 4 : bounds.Radius() / 100;
    for (Vertex& vertex : mesh.vertices) {
        // The new normal is that of a small cross laid on the surface and warped with it.
        const Vec3 u = Normalized(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? worldUp : worldRight));
        const Vec3 v = glm::cross(vertex.normal, u);
        const auto across = [&](Vec3 arm) {
            return Normalized(Move(vertex.position + arm * step, bounds) - Move(vertex.position - arm * step, bounds));
        };
        if (const Vec3 normal = Normalized(glm::cross(across(u), across(v))); normal != Vec3(0))
            vertex.normal = normal;
        // Must come last, since the normal above is worked out around the unwarped position.
        vertex.position = Move(vertex.position, bounds);
    }
}
