#pragma once

#include "engine/physics/collider.h"

#include <optional>

struct Contact;

/// Something that a controller ran into.
struct ControllerHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
};

/// A ball that is moved by hand and slides along the solid colliders that the contact table lets its layer meet.
/// Slopes and steps are judged by its object's own up direction, so it walks on a wall as it does on the ground.
///
/// It sets off triggers only if its object has no trigger of its own, so that the object enters each volume once.
class CharacterController : public SphereCollider {
public:
    float slopeLimit = 50;
    float stepOffset = 0.3f;
    bool detectCollisions = true; ///< Without it the controller passes through everything.
    MORE_FIELDS(SphereCollider, slopeLimit, stepOffset, detectCollisions)

    /// Moves as far as it can, then reports each contact to `OnControllerHit` of the object's components.
    void Move(Vec3 motion);

private:
    void OnCreate() override;
    bool TouchesTriggers() const override { return !hasOwnTrigger; }

    Vec3 Advance(Vec3 from, Vec3 step);
    /// Pushes the ball out of everything, each time by `wayOut(contact)`. None when there is no room for it.
    template <class WayOut>
    std::optional<Vec3> Settle(Vec3 ball, WayOut wayOut);
    Vec3 WalkersWayOut(const Contact& contact, Vec3 step) const;
    std::optional<Contact> DeepestContact(Vec3 ball) const;
    void NoteHit(const Contact& contact);
    void ReportHits();

    bool hasOwnTrigger = false;
    float worldRadius = 0;
    std::vector<ControllerHit> hits;
};
