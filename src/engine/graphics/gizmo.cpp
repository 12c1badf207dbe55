/*
 * Gathers marker lines from the scene's gizmo sources, building the larger shapes out of single
 * lines. `Gizmo` picks one of these shapes from its own fields, or traces the colliders on its
 * object.
 */
#include "engine/graphics/gizmo.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"

REGISTER_COMPONENT(Gizmo)

GizmoLines GizmoLines::OfScene()
{
    GizmoLines lines;
    for (const Ref<IGizmoSource>& source : Scenes::FindComponents<IGizmoSource>())
        source->DrawGizmos(lines);
    return lines;
}

void GizmoLines::Line(Vec3 from, Vec3 to, Color color)
{
    ends.push_back({from, color});
    ends.push_back({to, color});
}

void GizmoLines::Arrow(Vec3 from, Vec3 to, Color color)
{
    Line(from, to, color);
    const Quat facing = LookRotation(to - from);
    // A quarter of the arrow's length, but at most one unit: an arrow of 2 gets barbs of 0.5.
    const float barb = std::min(Distance(from, to) / 4, 1.0f);
    for (const float side : {-0.5f, 0.5f})
        Line(to, to + facing * Vec3(side, 0, -1) * barb, color);
}

void GizmoLines::Circle(Vec3 center, float radius, Color color, Vec3 axis)
{
    constexpr float stepAngle = 15;
    // Turning the world's right along with its up gives a spoke at right angles to the axis.
    const Vec3 spoke = FromToRotation(worldUp, axis) * worldRight * radius;
    // Whole steps avoid the drift of an added-up angle; 15 degrees makes 24 lines.
    for (int step = 0; step * stepAngle < 360; ++step)
        Line(center + AngleAxis(step * stepAngle, axis) * spoke,
             center + AngleAxis((step + 1) * stepAngle, axis) * spoke, color);
}

void GizmoLines::Sphere(Vec3 center, float radius, Color color)
{
    for (const Vec3& axis : {worldRight, worldUp, worldForward})
        Circle(center, radius, color, axis);
}

void GizmoLines::Box(const Transform& place, Color color)
{
    // The bits 1, 2 and 4 stand for x, y and z: corner 5 is (0.5, -0.5, 0.5) before `place` moves
    // it.
    const auto corner = [&](int bits) { return place.Apply(Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f); };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawing just from the end that lacks the bit gives the 12 edges once each.
            if (!(bits & axis))
                Line(corner(bits), corner(bits | axis), color);
        }
    }
}

void Gizmo::DrawGizmos(GizmoLines& lines) const
{
    switch (shape) {
    // The size is a diameter here, hence the half.
    case Shape::Sphere: return lines.Sphere(Position(), size.x / 2, color);
    case Shape::Box: return lines.Box({Position(), Object().Rotation(), size}, color);
    case Shape::Circle: return lines.Circle(Position(), size.x / 2, color);
    case Shape::Arrow: return lines.Arrow(Position(), Position() + Object().Forward() * size.z, color);
    case Shape::Collider: return OutlineCollider(lines);
    }
}

// An object with both colliders gets both outlines, and one with neither gets none. The ball's
// radius follows the x scale alone.
void Gizmo::OutlineCollider(GizmoLines& lines) const
{
    const Transform& world = Object().World();
    if (const auto ball = GetComponent<SphereCollider>())
        lines.Sphere(world.Apply(ball->center), ball->radius * world.scale.x, color);
    if (const auto box = GetComponent<BoxCollider>())
        lines.Box({world.Apply(box->center), world.rotation, box->size * world.scale}, color);
}
