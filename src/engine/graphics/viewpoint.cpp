/*
 * Builds a world-to-clip matrix and four side planes from an eye and a projection, then tests
 * balls and boxes against the planes. Near and far are not tested, and a shape just outside a
 * corner can pass, so a yes is only a maybe.
 */
#include "engine/graphics/viewpoint.h"

#include "engine/scene/transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace {

constexpr float farClip = 1500;
constexpr float overheadHeight = 500;

/// Whether any of a box is on the inner side of a plane.
bool Reaches(Vec4 side, Vec3 low, Vec3 high)
{
    const Vec4 innermost(side.x > 0 ? high.x : low.x, side.y > 0 ? high.y : low.y, side.z > 0 ? high.z : low.z, 1);
    return glm::dot(side, innermost) > 0;
}

} // namespace

Viewpoint::Viewpoint(Vec3 eye, Quat rotation, const Mat4& projection)
    : eye(eye)
    , rotation(rotation)
    , worldToClip(projection * glm::inverse(Transform{eye, rotation}.Matrix()))
{
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is inside when -w < x < w and -w < y < w in clip space; each half of that is a plane
    // summed from two matrix rows. Sees needs them at unit length to compare with a radius.
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& side : sides)
        side /= Length(Vec3(side));
}

Viewpoint Viewpoint::Perspective(Vec3 eye, Quat rotation, float fieldOfView, float aspect, float nearClip)
{
    return {eye, rotation, glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip)};
}

Viewpoint Viewpoint::Overhead(Vec2 low, Vec2 high, MapStyle style)
{
    const Vec2 middle = (low + high) / 2.0f;
    const Vec2 half = (high - low) / 2.0f;
    Viewpoint view({middle.x, overheadHeight, middle.y}, Euler({90, 0, 0}),
                   glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, farClip));
    view.isMap = true;
    view.mapStyle = style;
    return view;
}

bool Viewpoint::Sees(Vec3 center, float radius) const
{
    return std::ranges::all_of(sides, [&](Vec4 side) { return glm::dot(side, Vec4(center, 1)) > -radius; });
}

bool Viewpoint::SeesBox(const Mat4& placing, Vec3 low, Vec3 high) const
{
    // Multiplying from the left carries the plane into the box's own space. Its length may change
    // there, as Reaches only looks at the sign.
    return std::ranges::all_of(sides, [&](Vec4 side) { return Reaches(side * placing, low, high); });
}

bool Viewpoint::SeesBox(Vec3 low, Vec3 high) const
{
    return std::ranges::all_of(sides, [&](Vec4 side) { return Reaches(side, low, high); });
}
