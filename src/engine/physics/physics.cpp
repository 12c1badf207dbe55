/*
 * Answers casts and overlap questions from Bullet's collision world and turns its results into
 * colliders. The searches go through physicsWorld, which first puts moved bodies in their places.
 * Casts drop triggers and unwanted layers before any form is tested, while OverlapSphere gathers
 * candidates by box and then tests each form.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

#include <algorithm>

namespace {

/// Keeps one of Bullet's casts to the solid colliders of some layers.
template <class Closest>
struct SolidsOnly : Closest {
    SolidsOnly(Vec3 from, Vec3 to, LayerMask layers)
        : Closest(ToBullet(from), ToBullet(to))
        , layers(layers)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const Body& body = Body::Of(*proxy);
        return !body.collider.isTrigger && layers.Contains(body.GetLayer());
    }

    // The hit fraction runs from 0 to 1 along the cast, so 0.25 of a cast of length 8 gives a
    // distance of 2.
    RayHit Hit(const btCollisionObject& object, float length) const
    {
        return {static_cast<const Body&>(object).collider, ToVec3(this->m_hitPointWorld),
                Normalized(ToVec3(this->m_hitNormalWorld)), this->m_closestHitFraction * length};
    }

    LayerMask layers;
};

struct Sweep : SolidsOnly<btCollisionWorld::ClosestConvexResultCallback> {
    using SolidsOnly::SolidsOnly;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool isWorldNormal) override
    {
        // A fraction of 0 means that the sphere already touched this body at the start. Returning
        // the closest fraction so far leaves the search as it was, so a body further along is
        // still found.
        return result.m_hitFraction > 0 ? SolidsOnly::addSingleResult(result, isWorldNormal) : m_closestHitFraction;
    }
};

} // namespace

std::optional<RayHit> Physics::Raycast(Vec3 from, Vec3 direction, float length, LayerMask layers)
{
    const Vec3 to = from + Normalized(direction) * length;
    // A ray without extent would leave Bullet no direction to normalise.
    if (to == from)
        return std::nullopt;
    SolidsOnly<btCollisionWorld::ClosestRayResultCallback> ray(from, to, layers);
    physicsWorld->Current().rayTest(ToBullet(from), ToBullet(to), ray);
    return ray.hasHit() ? std::optional(ray.Hit(*ray.m_collisionObject, length)) : std::nullopt;
}

std::optional<RayHit> Physics::SphereCast(Vec3 from, float radius, Vec3 direction, float length, LayerMask layers)
{
    const Vec3 to = from + Normalized(direction) * length;
    if (to == from)
        return std::nullopt;
    const btSphereShape sphere(radius);
    Sweep sweep(from, to, layers);
    physicsWorld->Current().convexSweepTest(&sphere, ToBullet(from, noRotation), ToBullet(to, noRotation), sweep);
    return sweep.hasHit() ? std::optional(sweep.Hit(*sweep.m_hitCollisionObject, length)) : std::nullopt;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers)
{
    std::vector<Contact> contacts;
    for (const Body* body : physicsWorld->Near({center - radius, center + radius}, layers)) {
        if (const auto contact = body->Press(center, radius))
            contacts.push_back(*contact);
    }
    // The deeper the sphere reaches into a form, the earlier it comes: depths 0.1 and 0.4 give the
    // second collider first. Equal depths keep the order of the search.
    std::ranges::stable_sort(contacts, std::greater(), &Contact::depth);
    std::vector<Ref<Collider>> colliders;
    for (const Contact& contact : contacts)
        colliders.emplace_back(contact.collider);
    return colliders;
}

void Physics::ReportTriggerContacts()
{
    physicsWorld->ReportTriggerContacts();
}
