#pragma once

// y is up, z forward, x right. Angles are in degrees, and positive yaw turns right.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// A colour as the screen shows it, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr float Clamp(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr int Clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

// Every interpolation holds t between 0 and 1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Eases from 0 at `from` to 1 at `to`, whichever of the two is larger. Where they are the same it is a step.
constexpr float Ramp(float from, float to, float value)
{
    const float t = from == to ? (value < to ? 0 : 1) : Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec3 v)
{
    return glm::length(v);
}

inline float Distance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}

/// The zero vector, or one too short to have a direction, gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// From -180 to 180; positive when `to` lies to the right of `from`, seen along `-axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat Inverse(Quat rotation);
/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// The rotation whose z points along `forward` and whose y is as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = worldUp);
