#pragma once

#include "engine/scene/component.h"

/// Lines that mark what has no look of its own, for whoever lays out a scene.
class GizmoLines {
public:
    struct End {
        Vec3 position;
        Color color;
    };

    /// The markers of every active component that has any.
    static GizmoLines OfScene();

    void Line(Vec3 from, Vec3 to, Color color);
    void Arrow(Vec3 from, Vec3 to, Color color);
    void Circle(Vec3 center, float radius, Color color, Vec3 axis = worldUp);
    void Sphere(Vec3 center, float radius, Color color);
    /// The unit cube around the origin, moved by `place`.
    void Box(const Transform& place, Color color);

    /// Two for each line.
    std::vector<End> ends;
};

/// A component that shows where it is or how far it reaches when markers are switched on.
class IGizmoSource {
public:
    virtual ~IGizmoSource() = default;
    virtual void DrawGizmos(GizmoLines& lines) const = 0;
};

/// A marker that data puts on any object.
class Gizmo : public Component, public IGizmoSource {
public:
    /// `Collider` outlines the object's own ball or box, and ignores `size`.
    NESTED_ENUM(Shape, Sphere, Box, Circle, Arrow, Collider)

    void DrawGizmos(GizmoLines& lines) const override;

private:
    void OutlineCollider(GizmoLines& lines) const;

    Shape shape = Shape::Sphere;
    Color color{1, 0.2f, 0.8f};
    Vec3 size{1};
    FIELDS(shape, color, size)
};
