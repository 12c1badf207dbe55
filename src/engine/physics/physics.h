#pragma once

#include "engine/physics/collider.h"

#include <optional>

/// Where a cast met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0; ///< How far the ray, or the sphere's centre, travelled.
};

/// Questions about the colliders as they stand now. Casts pass through triggers, and through what they start in.
namespace Physics {

std::optional<RayHit> Raycast(Vec3 from, Vec3 direction, float length, LayerMask layers);
std::optional<RayHit> SphereCast(Vec3 from, float radius, Vec3 direction, float length, LayerMask layers);
/// Triggers included, the nearest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers);

/// For the engine's physics step.
void ReportTriggerContacts();

} // namespace Physics
