/*
 * Builds the Bullet shape of each kind of collider here, and tells the physics world when a
 * collider is switched on, moved or switched off. The shape is made when Body::FollowObject calls
 * MakeShape, which returns a form and the offset of its centre from the object. Bounds and
 * AppendTriangles call FollowObject themselves, so they also work on a collider that was never
 * enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/ground.h"
#include "engine/scene/reflection.h"
#include "engine/system/error.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <fmt/format.h>

#include <algorithm>

REGISTER_COMPONENT(BoxCollider, SphereCollider, CapsuleCollider, TerrainCollider)

namespace {

/// Wraps a convex shape in a net of its outermost points: exact for a box, faceted for what is round.
template <class Visit>
void ForEachFacet(const btConvexShape& shape, Visit visit)
{
    constexpr int rings = 6, spokes = 12;
    const auto outermost = [&](int ring, int spoke) {
        // Rings 0 and 7 are the poles, and ring 1 is tilted by 15 degrees. The half steps keep the
        // directions between the poles off the axes, so that each picks a definite corner of a
        // box.
        const float tilt = Clamp((ring - 0.5f) / rings, 0.0f, 1.0f) * pi;
        const float turn = (spoke % spokes + 0.5f) / spokes * 2 * pi;
        // Exactly 0 at the poles, where a rounded sine could make the spokes disagree on the
        // outermost point.
        const float width = ring == 0 || ring > rings ? 0 : std::sin(tilt);
        return ToVec3(shape.localGetSupportingVertex({width * std::sin(turn), std::cos(tilt), width * std::cos(turn)}));
    };
    for (int ring = 0; ring <= rings; ++ring) {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            visit(outermost(ring, spoke), outermost(ring + 1, spoke), outermost(ring + 1, spoke + 1));
            visit(outermost(ring, spoke), outermost(ring + 1, spoke + 1), outermost(ring, spoke + 1));
        }
    }
}

void RequireAboveZero(float value, std::string_view name, const Node& data)
{
    // Zero fails too. For a box, the value is its smallest side.
    if (value <= 0)
        data.Fail(fmt::format("the {} of a {} must be above 0", name, data.key));
}

} // namespace

Collider::Collider()
    : body(std::make_unique<Body>(*this))
{
}

Collider::~Collider()
{
    // Only a body that is in the collision world has a handle there.
    if (body->getBroadphaseHandle())
        physicsWorld->Remove(*body);
}

void Collider::OnEnable()
{
    physicsWorld->NoteMoved(*body);
}

void Collider::OnDisable()
{
    physicsWorld->Remove(*body);
}

void Collider::OnMoved()
{
    physicsWorld->NoteMoved(*body);
}

Aabb Collider::Bounds() const
{
    body->FollowObject();
    return body->Bounds();
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const
{
    body->FollowObject();
    const auto append = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Many directions share an outermost point, at the poles or on a box's corners, and the
        // triangles that collapse this way are dropped.
        if (a == b || b == c || c == a)
            return;
        for (const Vec3& corner : {a, b, c})
            corners.push_back(ToVec3(body->getWorldTransform() * ToBullet(corner)));
    };
    const btCollisionShape& form = *body->getCollisionShape();
    if (form.isConvex())
        ForEachFacet(static_cast<const btConvexShape&>(form), append);
    else
        ForEachTriangle(form, Vec3(-1e5f), Vec3(1e5f), append);
}

void BoxCollider::OnRead(const Node& data)
{
    RequireAboveZero(std::min({size.x, size.y, size.z}), "size", data);
}

ColliderShape BoxCollider::MakeShape(Vec3 scale) const
{
    // Bullet takes half sizes. A mirrored scale must not make them negative, but it does mirror
    // the centre.
    return {std::make_shared<btBoxShape>(ToBullet(glm::abs(size * scale) / 2.0f)), center * scale};
}

void SphereCollider::OnRead(const Node& data)
{
    RequireAboveZero(radius, "radius", data);
}

ColliderShape SphereCollider::MakeShape(Vec3 scale) const
{
    const Vec3 sizes = glm::abs(scale);
    // A ball stays a ball under uneven scale by taking the largest: radius 0.5 at scale (1, 3, -2)
    // becomes 1.5.
    return {std::make_shared<btSphereShape>(radius * std::max({sizes.x, sizes.y, sizes.z})), center * scale};
}

void CapsuleCollider::OnRead(const Node& data)
{
    RequireAboveZero(radius, "radius", data);
}

ColliderShape CapsuleCollider::MakeShape(Vec3 scale) const
{
    const int along = static_cast<int>(axis);
    const Vec3 sizes = glm::abs(scale);
    const float girth = radius * std::max(sizes[(along + 1) % 3], sizes[(along + 2) % 3]);
    // `height` includes both round ends, while Bullet wants only the shaft between them. Height 2
    // and radius 0.5 at scale (1, 2, 1) along Y leave 4 - 1 = 3. A capsule shorter than its ends
    // becomes a ball.
    const float shaft = std::max(0.0f, height * sizes[along] - 2 * girth);
    if (axis == Axis::X)
        return {std::make_shared<btCapsuleShapeX>(girth, shaft), center * scale};
    if (axis == Axis::Z)
        return {std::make_shared<btCapsuleShapeZ>(girth, shaft), center * scale};
    return {std::make_shared<btCapsuleShape>(girth, shaft), center * scale};
}

ColliderShape TerrainCollider::MakeShape(Vec3 /*scale*/) const
{
    const Ref<Ground> ground = GetComponent<Ground>();
    if (!ground)
        throw Error("the TerrainCollider of " + Object().Path() + " has no ground on its object");
    const HeightGrid& grid = ground->Grid();
    const auto [low, high] = std::ranges::minmax(grid.heights);
    // Bullet reads the heights where they lie, without a copy, so the grid must outlive this form
    // and keep them in place.
    auto form = std::make_shared<btHeightfieldTerrainShape>(grid.columns, grid.rows, grid.heights.data(), low, high,
                                                            /*upAxis=*/1, /*flipQuadEdges=*/false);
    form->setLocalScaling({grid.spacing, 1, grid.spacing});
    form->buildAccelerator();
    // Bullet centres a height field on the middle of its bounds; the offset puts its first corner
    // back at the object's origin and its heights at their true level. For 101 columns spaced 2
    // apart and heights from 0 to 30, x is 100 and y is 15.
    return {form, Vec3((grid.columns - 1) * grid.spacing, low + high, (grid.rows - 1) * grid.spacing) / 2.0f};
}
