#pragma once

#include "engine/scene/component.h"

class btCollisionShape;
struct Body;

/// An upright box in the world.
struct Aabb {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
};

/// A collider's form at one scale, and where its middle lies from the object, along the object's axes.
struct ColliderShape {
    std::shared_ptr<btCollisionShape> form;
    Vec3 offset{0};
};

/// A form that follows its object. A solid one stops casts and controllers; a trigger reports what touches it.
/// It costs nothing in a frame in which it does not move.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    FIELDS(isTrigger)

    /// Also known while the collider is switched off.
    Aabb Bounds() const;
    /// Adds the surface in world space, three corners to a triangle, facing outwards.
    void AppendTriangles(std::vector<Vec3>& corners) const;

protected:
    virtual ColliderShape MakeShape(Vec3 scale) const = 0;
    virtual bool TouchesTriggers() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct Body;

    void OnMoved() override;

    std::unique_ptr<Body> body;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};
    MORE_FIELDS(Collider, center, size)

private:
    void OnRead(const Node& data) override;
    ColliderShape MakeShape(Vec3 scale) const override;
};

/// It stays round: the largest scale of its object counts.
class SphereCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    MORE_FIELDS(Collider, center, radius)

private:
    void OnRead(const Node& data) override;
    ColliderShape MakeShape(Vec3 scale) const override;
};

/// A rod with round ends. `height` is its whole length.
class CapsuleCollider : public Collider {
public:
    NESTED_ENUM(Axis, X, Y, Z)

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
    MORE_FIELDS(Collider, center, radius, height, axis)

private:
    void OnRead(const Node& data) override;
    ColliderShape MakeShape(Vec3 scale) const override;
};

/// The heights of the `Ground` on the same object.
class TerrainCollider : public Collider {
private:
    ColliderShape MakeShape(Vec3 scale) const override;
};
