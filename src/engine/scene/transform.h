#pragma once

#include "engine/scene/math.h"

/// A place, a facing and a size. Scale stays on the transform's own axes, so nothing ever shears.
struct Transform {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 Unapply(Vec3 point) const;

    /// Where `inner`, given relative to this transform, lies outside it.
    Transform Apply(const Transform& inner) const;
    Transform Unapply(const Transform& outer) const;

    Mat4 Matrix() const;
};
