#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace {

/// Things shrink to nothing and grow again, so an axis of size zero leaves the value as it is.
Vec3 Unscaled(Vec3 value, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0)
            value[axis] /= scale[axis];
    }
    return value;
}

} // namespace

Vec3 Transform::Unapply(Vec3 point) const
{
    return Unscaled(Inverse(rotation) * (point - position), scale);
}

Transform Transform::Apply(const Transform& inner) const
{
    return {Apply(inner.position), rotation * inner.rotation, scale * inner.scale};
}

Transform Transform::Unapply(const Transform& outer) const
{
    return {Unapply(outer.position), glm::normalize(Inverse(rotation) * outer.rotation), Unscaled(outer.scale, scale)};
}

Mat4 Transform::Matrix() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
