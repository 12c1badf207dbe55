#pragma once

#include "engine/scene/math.h"

#include <array>

/// Which models a map shows, and how.
struct MapStyle {
    /// Models of a smaller radius are left out.
    float smallest = 2.5f;
    /// Below 1, the crowns of trees leave the paths under them in sight.
    float modelScale = 1;
};

/// An eye and what it takes in.
class Viewpoint {
public:
    /// `fieldOfView` is the angle from the bottom of the picture to its top, `aspect` its width over its height.
    static Viewpoint Perspective(Vec3 eye, Quat rotation, float fieldOfView, float aspect, float nearClip);
    /// Straight down on a rectangle of x and z, with z running up the picture.
    static Viewpoint Overhead(Vec2 low, Vec2 high, MapStyle style);

    /// Whether any of a ball may be in the picture.
    bool Sees(Vec3 center, float radius) const;
    /// Whether any of an upright box may be in the picture.
    bool SeesBox(Vec3 low, Vec3 high) const;
    /// The same for a box that has been moved, turned and scaled.
    bool SeesBox(const Mat4& placing, Vec3 low, Vec3 high) const;

    Vec3 eye{0};
    Quat rotation = noRotation;
    Mat4 worldToClip{1};
    /// A map shows everything that stands still, however far, and no fog.
    bool isMap = false;
    MapStyle mapStyle;

private:
    Viewpoint(Vec3 eye, Quat rotation, const Mat4& projection);

    /// The four sides of the view, each facing inwards.
    std::array<Vec4, 4> sides{};
};
