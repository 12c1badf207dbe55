/*
 * Vector, angle and rotation helpers over glm. Degrees become radians only at the calls that need
 * them. Most degenerate input is caught through `Normalized`, which gives zero for a vector too
 * short to have a direction; the rotation builders then answer with no rotation instead of NaN.
 */
#include "engine/scene/math.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float tooShort = 1e-5f;

// Near the vertical, a cross product with `worldUp` would shrink to nothing, so `worldRight` takes
// its place.
Vec3 AnyPerpendicular(Vec3 direction)
{
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? worldUp : worldRight));
}

} // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t)
{
    // `q` and `-q` are the same rotation; the sign with the positive dot product gives the shorter
    // way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - Clamp01(t)) + nearer * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep)
{
    // Lands exactly on `to` within one step. From 2 towards -5 by 3 gives -1.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = Distance(from, to);
    // The test for zero matters for a negative `maxStep`, which passes the first test and would
    // divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 v)
{
    const float length = glm::length(v);
    return length > tooShort ? v / length : Vec2(0);
}

Vec3 Normalized(Vec3 v)
{
    const float length = Length(v);
    return length > tooShort ? v / length : Vec3(0);
}

float Angle(Vec3 a, Vec3 b)
{
    if (a == Vec3(0) || b == Vec3(0))
        return 0;
    // `atan2` needs no unit vectors and stays precise near 0 and 180, where `acos` does not.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    // From forward to right about `worldUp`, the cross product is (0, 1, 0), so the angle is +90.
    return glm::dot(glm::cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 Project(Vec3 v, Vec3 onto)
{
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal)
{
    return v - Project(v, normal);
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat Euler(Vec3 degrees)
{
    // Most joints of a pose turn about one axis only.
    const auto turn = [](float angle, Vec3 axis) {
        return angle == 0 ? noRotation : glm::angleAxis(glm::radians(angle), axis);
    };
    return turn(degrees.y, worldUp) * turn(degrees.x, worldRight) * turn(degrees.z, worldForward);
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // `m[2]` is where forward ends up, and its y is minus the sine of the pitch. Rounding can push
    // it just past 1, where `asin` gives NaN.
    const float pitch = std::asin(Clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about the same line, so the yaw takes the
    // whole turn and the roll is 0.
    const bool looksAlongY = std::abs(m[2].y) > 0.99999f;
    const float yaw = looksAlongY ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = looksAlongY ? 0 : std::atan2(m[0].y, m[1].y);
    // Brings -90 to 270.
    return glm::mod(glm::degrees(Vec3(pitch, yaw, roll)) + 360.0f, 360.0f);
}

Quat Inverse(Quat rotation)
{
    // The conjugate is the inverse only of a unit quaternion.
    return glm::conjugate(rotation);
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both the cross product and `1 + cosine` vanish, so a half turn about
    // any perpendicular is used.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing this gives the half angle without trigonometry: at a right angle it is (1,
    // axis), which is 90 degrees. A zero direction gives no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` is zero or parallel to `up`, so `up` cannot fix the roll.
    if (x == Vec3(0))
        return FromToRotation(worldForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
