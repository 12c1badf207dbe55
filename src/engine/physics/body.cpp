/*
 * Measures how deep a sphere presses into a collider's Bullet shape, and keeps that shape in step
 * with its object. Press carries the sphere's centre into the shape's space, PressShape picks the
 * routine for the kind of shape, and the contact is carried back to the world. FollowObject must
 * have run before Press or Bounds, as both use the form and pose it sets.
 */
#include "engine/physics/body.h"

#include <algorithm>

namespace {

// These work in the shape's own space, and give a negative depth where there is a gap.

Contact PressPoint(Vec3 point, Vec3 center, float radius)
{
    const float distance = Distance(point, center);
    // A centre right on the point gives no direction, so the way out is then up instead of a
    // division by zero.
    return {nullptr, point, distance > 1e-6f ? (center - point) / distance : worldUp, radius - distance};
}

Vec3 ClosestOnSegment(Vec3 from, Vec3 to, Vec3 point)
{
    const Vec3 along = to - from;
    // The floor under the divisor lets a segment of no length yield `from` rather than NaN.
    return from + along * Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f));
}

Contact PressRod(Vec3 end, float girth, Vec3 center, float radius)
{
    // Adding the girth to the radius reduces the rod to its middle line; the point is then moved
    // out to the surface. With girth 0.5, radius 1 and a centre 1.2 away, the depth is 0.3.
    Contact contact = PressPoint(ClosestOnSegment(-end, end, center), center, radius + girth);
    contact.point += contact.normal * girth;
    return contact;
}

Contact PressBox(Vec3 halfSize, Vec3 center, float radius)
{
    const Vec3 beyond = glm::abs(center) - halfSize;
    const Vec3 closest = glm::clamp(center, -halfSize, halfSize);
    // Outside along two or more axes, the nearest part is an edge or a corner. Otherwise the face
    // with the largest `beyond` is the shortest way out, even from inside: half size 1, centre
    // (0.9, 0, 0) and radius 0.5 leave through +x with depth 0.6.
    if ((beyond.x > 0) + (beyond.y > 0) + (beyond.z > 0) > 1)
        return PressPoint(closest, center, radius);
    const int face = beyond.x > std::max(beyond.y, beyond.z) ? 0 : beyond.y >= beyond.z ? 1 : 2;
    Vec3 normal(0);
    normal[face] = center[face] < 0 ? -1.0f : 1.0f;
    return {nullptr, center - normal * beyond[face], normal, radius - beyond[face], true};
}

/// A terrain has earth under it, so it lifts a sphere whose centre has sunk below the surface.
Contact PressTriangle(Vec3 a, Vec3 b, Vec3 c, bool isTerrain, Vec3 center, float radius)
{
    const Vec3 cross = glm::cross(b - a, c - a);
    const auto isInside = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, center - from), cross) >= 0;
    };
    if (glm::dot(cross, cross) > 1e-12f && isInside(a, b) && isInside(b, c) && isInside(c, a)) {
        Vec3 normal = glm::normalize(cross);
        // Other triangles push towards whichever side the centre is on; a terrain's always push
        // up. There the height can be negative: at -0.5 with radius 1 the depth is 1.5, and from
        // -1 down there is no contact.
        if (isTerrain ? normal.y < 0 : glm::dot(center - a, normal) < 0)
            normal = -normal;
        const float height = glm::dot(center - a, normal);
        return {nullptr, center - normal * height, normal, height > -radius ? radius - height : -1, true};
    }
    const auto nearer = [&](Vec3 p, Vec3 q) { return Distance(p, center) < Distance(q, center); };
    const Vec3 closest = std::min(
        {ClosestOnSegment(a, b, center), ClosestOnSegment(b, c, center), ClosestOnSegment(c, a, center)}, nearer);
    return PressPoint(closest, center, radius);
}

Contact PressShape(const btCollisionShape& form, Vec3 center, float radius)
{
    switch (form.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        return PressBox(ToVec3(static_cast<const btBoxShape&>(form).getHalfExtentsWithMargin()), center, radius);
    case SPHERE_SHAPE_PROXYTYPE:
        return PressRod(Vec3(0), static_cast<const btSphereShape&>(form).getRadius(), center, radius);
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(form);
        Vec3 end(0);
        end[capsule.getUpAxis()] = capsule.getHalfHeight();
        return PressRod(end, capsule.getRadius(), center, radius);
    }
    default:
        const bool isTerrain = form.getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
        // Starts at depth 0, so triangles with a gap never replace it and Press reports no
        // contact.
        Contact deepest;
        ForEachTriangle(form, center - radius, center + radius, [&](Vec3 a, Vec3 b, Vec3 c) {
            const Contact contact = PressTriangle(a, b, c, isTerrain, center, radius);
            if (contact.depth > deepest.depth)
                deepest = contact;
        });
        return deepest;
    }
}

} // namespace

void Body::FollowObject()
{
    const Transform& world = collider.Object().World();
    // Only a new scale rebuilds the form; moving and turning just set the transform below. The
    // unclamped scale is remembered, or a shrunken object would be rebuilt on every call.
    if (!shape.form || world.scale != scale) {
        // Things that shrink to nothing must still have a form.
        constexpr float least = 1e-3f;
        shape =
            collider.MakeShape(glm::mix(world.scale, Vec3(least), glm::lessThan(glm::abs(world.scale), Vec3(least))));
        scale = world.scale;
        setCollisionShape(shape.form.get());
    }
    setWorldTransform(ToBullet(world.position + world.rotation * shape.offset, world.rotation));
}

Aabb Body::Bounds() const
{
    btVector3 min, max;
    shape.form->getAabb(getWorldTransform(), min, max);
    return {ToVec3(min), ToVec3(max)};
}

std::optional<Contact> Body::Press(Vec3 center, float radius) const
{
    const btTransform& pose = getWorldTransform();
    // The pose only turns and moves, since scale is built into the form, so radius and depth hold
    // in both spaces.
    Contact contact = PressShape(*shape.form, ToVec3(pose.invXform(ToBullet(center))), radius);
    if (contact.depth <= 0)
        return std::nullopt;
    contact.collider = &collider;
    contact.point = ToVec3(pose * ToBullet(contact.point));
    contact.normal = ToVec3(pose.getBasis() * ToBullet(contact.normal));
    return contact;
}
