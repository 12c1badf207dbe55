#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/reflection.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(NavAgent)

namespace {

constexpr float arrivalGap = 0.01f;
constexpr float tiltPerSecond = 8;

Vec3 Level(Vec3 v)
{
    return {v.x, 0, v.z};
}

} // namespace

void NavAgent::OnDisable()
{
    ResetPath();
    spot.reset();
    linkEnd.reset();
    pace = 0;
}

/// Puts an agent that is new, or was moved by hand, on the nearest ground.
bool NavAgent::FindFooting()
{
    if (!IsLive())
        return false;
    if (spot && surface && (linkEnd || Position() == stoodAt))
        return true;
    OnDisable();
    surface = NavSurface::Current();
    if (surface)
        spot = surface->Mesh().Nearest(Position() - worldUp * baseOffset, NavMesh::startReach, Abilities());
    if (spot)
        Stand(0);
    return spot.has_value();
}

bool NavAgent::CalculatePath(Vec3 target, NavPath& result)
{
    if (FindFooting())
        surface->Mesh().FindPath(linkEnd.value_or(*spot), target, Abilities(), result);
    else
        result = {};
    return result.status != PathStatus::Invalid;
}

void NavAgent::SetPath(const NavPath& value)
{
    path = value;
    nextCorner = 0;
    lengthAfterCorner = 0;
    for (size_t i = 1; i < path.corners.size(); ++i)
        lengthAfterCorner += Length(Level(path.corners[i] - path.corners[i - 1]));
}

PathStatus NavAgent::SetDestination(Vec3 target)
{
    CalculatePath(target, path);
    SetPath(path);
    return path.status;
}

void NavAgent::ResetPath()
{
    nextCorner = path.corners.size();
}

float NavAgent::RemainingDistance() const
{
    return HasPath() && spot ? Length(Level(path.corners[nextCorner] - spot->position)) + lengthAfterCorner : 0;
}

Vec3 NavAgent::LinkEnd() const
{
    return linkEnd ? GroundUnder(linkEnd->position) + worldUp * baseOffset : Position();
}

void NavAgent::CompleteLink()
{
    if (!linkEnd)
        return;
    heading = Normalized(Level(linkEnd->position - spot->position));
    spot = std::exchange(linkEnd, std::nullopt);
    Stand(0);
}

void NavAgent::OnFrame()
{
    const float seconds = Time::Delta();
    if ((!HasPath() && pace == 0) || linkEnd || seconds == 0 || !FindFooting())
        return;
    const Vec3 before = spot->position;
    if (HasPath())
        FollowPath(seconds);
    else
        Coast(seconds);
    if (spot->position != before)
        Stand(seconds);
}

/// The agent keeps exactly to the path's lines, so it cannot snag; bends cost it speed instead.
void NavAgent::FollowPath(float seconds)
{
    const float room = std::max(0.0f, RemainingDistance() - stoppingDistance);
    pace = std::min(MoveTowards(pace, speed, acceleration * seconds), std::sqrt(2 * acceleration * room));
    float stride = std::min(pace * seconds, room);
    while (HasPath() && !linkEnd) {
        const Vec3 toCorner = Level(path.corners[nextCorner] - spot->position);
        const float distance = Length(toCorner);
        if (distance > arrivalGap)
            Head(toCorner / distance);
        if (distance > stride + arrivalGap) {
            spot = surface->Mesh().Slide(*spot, spot->position + heading * stride, Abilities());
            return;
        }
        stride = std::max(0.0f, stride - distance);
        PassCorner();
    }
    if (!linkEnd)
        pace = 0;
}

void NavAgent::Head(Vec3 direction)
{
    pace *= Clamp01(0.5f + 0.5f * glm::dot(heading, direction));
    heading = direction;
}

void NavAgent::PassCorner()
{
    const Vec3 corner = path.corners[nextCorner];
    linkEnd = surface->Mesh().LinkFrom(path, nextCorner);
    spot = NavSpot{linkEnd ? spot->polygon : path.polygons[nextCorner], corner};
    if (++nextCorner < path.corners.size())
        lengthAfterCorner = std::max(0.0f, lengthAfterCorner - Length(Level(path.corners[nextCorner] - corner)));
}

void NavAgent::Coast(float seconds)
{
    pace = MoveTowards(pace, 0, acceleration * seconds);
    spot = surface->Mesh().Slide(*spot, spot->position + Velocity() * seconds, Abilities());
}

/// The mesh only roughly follows the ground, so the colliders have the last word on height.
Vec3 NavAgent::GroundUnder(Vec3 point, Vec3* normal) const
{
    const auto hit = Physics::Raycast(point + worldUp * 0.8f, -worldUp, 2, surface->layers);
    if (hit && normal && hit->normal.y > 0.6f)
        *normal = hit->normal;
    return hit ? Vec3(point.x, hit->point.y, point.z) : point;
}

void NavAgent::Stand(float turnSeconds)
{
    Vec3 normal = worldUp;
    const Vec3 position = GroundUnder(spot->position, &normal) + worldUp * baseOffset;
    Quat rotation = Object().Rotation();
    if (turnSeconds > 0 && HasPath()) {
        const Vec3 facing = Level(Object().Forward());
        const float most = angularSpeed * turnSeconds;
        Vec3 forward = AngleAxis(Clamp(SignedAngle(facing, heading, worldUp), -most, most), worldUp) * facing;
        const Vec3 up = Lerp(Object().Up(), normal, tiltPerSecond * turnSeconds);
        forward.y = -glm::dot(forward, up) / std::max(up.y, 0.1f);
        rotation = LookRotation(forward, up);
    }
    Object().SetPose(position, rotation);
    stoodAt = Position();
}
