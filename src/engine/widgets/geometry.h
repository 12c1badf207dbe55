#pragma once

#include "engine/scene/math.h"

/// An upright rectangle, with y up.
struct Box2 {
    Vec2 min{0};
    Vec2 max{0};

    static Box2 Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float ShorterSide() const { return glm::min(Size().x, Size().y); }
    /// The point at a share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Box2 Inset(Vec2 margin) const { return {min + margin, max - margin}; }
    Box2 Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(Box2 b) const { return b.min.x < max.x && b.max.x > min.x && b.min.y < max.y && b.max.y > min.y; }
};

/// Takes points of one plane to another: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// How much longer a length becomes, on average.
    float Scale() const { return glm::sqrt(glm::abs(Determinant())); }

    /// The point that ends up at `target`.
    Vec2 Undo(Vec2 target) const
    {
        const Vec2 v = target - origin;
        const float determinant = Determinant();
        if (determinant == 0)
            return Vec2(0);
        return Vec2(v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y) / determinant;
    }
};
