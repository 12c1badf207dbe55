#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/geometry.h"

#include <optional>

/// Where a widget is: its rectangle around its pivot, and the way from there to the screen's pixels.
/// Frames are worked out when they are asked for, so widgets cost nothing while nobody draws or touches them.
struct WidgetFrame {
    /// Nothing for an object that is under no canvas, or under one that the camera cannot see.
    static std::optional<WidgetFrame> Of(const SceneObject& object);

    WidgetFrame OfChild(const SceneObject& child) const;
    /// The pixels that an upright widget covers.
    Box2 ScreenBox() const { return {toScreen * box.min, toScreen * box.max}; }

    Box2 box;
    Affine toScreen;
};

/// Places a widget in its parent's rectangle; a widget without one fills its parent. The object's own position,
/// roll and scale apply on top, around the pivot.
class Rect : public Component {
public:
    /// The rectangle around the pivot, in canvas units.
    Box2 LocalBox() const;

    /// The pivot, from the parent's pivot, in canvas units.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) { at += position - LocalPosition(); }

    /// The pivot in pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    /// A pixel of the screen, from the pivot, in canvas units.
    Vec2 ToLocal(Vec2 pixels) const;

    /// Turns the widget anticlockwise.
    void SetRoll(float degrees) { Object().SetLocalRotation(AngleAxis(degrees, worldForward)); }

    Vec2 Pivot() const { return pivot.value_or(anchor).share; }
    Vec2 SizeIn(Vec2 room) const;

    /// The point of the parent that `at` counts from.
    Anchor anchor;
    /// The widget's own point that lies there; the same as the anchor unless it is given.
    std::optional<Anchor> pivot;
    Vec2 at{0};
    /// A length of 0 or less is that much less than the parent's.
    Vec2 size{0};
    /// Placed by its anchor even in a row, a column or a grid.
    bool loose = false;
    FIELDS(anchor, pivot, at, size, loose)

private:
    WidgetFrame ParentFrame() const;
};
