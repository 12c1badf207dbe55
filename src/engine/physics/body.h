#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

#include <optional>

/// How a sphere presses into a body.
struct Contact {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0}; ///< The way out for the sphere.
    float depth = 0;
    bool isOnFace = false; ///< Rather than on an edge, a corner or something round.
};

/// A collider as the collision world holds it.
struct Body : btCollisionObject {
    explicit Body(Collider& owner)
        : collider(owner)
    {
    }

    static Body& Of(const btBroadphaseProxy& proxy)
    {
        return static_cast<Body&>(*static_cast<btCollisionObject*>(proxy.m_clientObject));
    }
    static Body& Of(Collider& collider) { return *collider.body; }

    /// Takes the object's present pose and scale.
    void FollowObject();
    Aabb Bounds() const;
    Layer GetLayer() const { return collider.Object().GetLayer(); }
    bool TouchesTriggers() const { return collider.TouchesTriggers(); }

    /// The deepest contact with a sphere, if they overlap.
    std::optional<Contact> Press(Vec3 center, float radius) const;

    Collider& collider;
    ColliderShape shape;
    Vec3 scale{0};
    bool awaitsPlacing = false;
    bool awaitsTriggerTest = false;
    std::vector<Body*> touching;
};
