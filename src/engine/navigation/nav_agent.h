#pragma once

#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_path.h"

#include <optional>

class NavSurface;

/// Walks its object along a path on the navigation mesh, on the ground and facing the way it goes. At a link it
/// halts until its owner has carried it across. Switching it off, or moving its object by hand, drops the path.
/// It gives way to obstacles, other agents among them: the smaller of two bodies the more readily.
class NavAgent : public NavObstacle {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 540;
    float stoppingDistance = 0;
    bool isTall = false; ///< It keeps out of low passages.
    MORE_FIELDS(NavObstacle, speed, acceleration, angularSpeed, stoppingDistance, isTall)

    /// Fills the path at once, leaving the one being followed alone. False when it is invalid.
    bool CalculatePath(Vec3 target, NavPath& result);
    /// The path must have been calculated from where the agent is now. An invalid one clears the path.
    /// An agent that is on its way to the same end already keeps to that way.
    void SetPath(const NavPath& value);
    /// Calculates a path and follows it.
    PathStatus SetDestination(Vec3 target);
    /// The agent then slows down at its acceleration.
    void ResetPath();

    /// False again once the very end of the path is reached.
    bool HasPath() const { return nextCorner < path.corners.size(); }
    /// Of the path last given.
    PathStatus Status() const { return path.status; }
    /// Along the path, measured on the level; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return linkEnd ? Vec3(0) : heading * pace; }
    NavAbilities Abilities() const { return {.fitsLowPassages = !isTall}; }

    bool IsOnLink() const { return linkEnd.has_value(); }
    /// Where the object will stand after the link it is on.
    Vec3 LinkEnd() const;
    /// Puts the agent at the end of the link, from where it walks on.
    void CompleteLink();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool FindFooting();
    void LoseFooting();
    bool IsWalking() const { return HasPath() && RemainingDistance() > stoppingDistance; }
    Vec3 Sidestep(float seconds) const;
    Vec3 AwayFrom(const NavObstacle& other) const;
    void Stride(float length);
    void FollowPath(float seconds);
    void Coast(float seconds);
    void Head(Vec3 direction);
    void PassCorner();
    Vec3 GroundUnder(Vec3 point, Vec3* normal = nullptr) const;
    void Stand(float turnSeconds);

    Ref<NavSurface> surface;
    std::optional<NavSpot> spot;
    std::optional<NavSpot> linkEnd;
    Vec3 stoodAt{0};
    NavPath path;
    NavPath proposal; ///< Kept for its memory.
    size_t nextCorner = 0;
    float lengthAfterCorner = 0;
    Vec3 heading{0};
    float pace = 0;
    bool isOffPath = false;
};
