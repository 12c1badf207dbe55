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
/// How many times a second two bodies would clear their overlap, at the pace at which they begin to.
constexpr float givingWayRate = 16;
constexpr float lookAheadSeconds = 0.3f;

Vec3 Level(Vec3 v)
{
    return {v.x, 0, v.z};
}

} // namespace

void NavAgent::OnEnable()
{
    NavObstacle::OnEnable();
    FindFooting();
}

void NavAgent::OnDisable()
{
    NavObstacle::OnDisable();
    LoseFooting();
}

void NavAgent::LoseFooting()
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
    LoseFooting();
    surface = NavSurface::Current();
    if (surface)
        spot = surface->Mesh().Nearest(Position(), NavMesh::startReach, Abilities());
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
    // Behind an obstacle each step can make the other way round it look better, and the agent would dither for ever.
    if (HasPath() && !isOffPath && !value.corners.empty() && value.corners.back() == path.corners.back())
        return;
    path = value;
    nextCorner = 0;
    isOffPath = false;
    lengthAfterCorner = 0;
    for (size_t i = 1; i < path.corners.size(); ++i)
        lengthAfterCorner += Length(Level(path.corners[i] - path.corners[i - 1]));
}

PathStatus NavAgent::SetDestination(Vec3 target)
{
    CalculatePath(target, proposal);
    SetPath(proposal);
    return proposal.status;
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
    return linkEnd ? GroundUnder(linkEnd->position) : Position();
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
    if (linkEnd || seconds == 0)
        return;
    const Vec3 sidestep = Sidestep(seconds);
    if ((!HasPath() && pace == 0 && sidestep == Vec3(0)) || !FindFooting())
        return;
    const Vec3 before = spot->position;
    if (sidestep != Vec3(0)) {
        spot = surface->Mesh().Slide(*spot, before + sidestep, Abilities());
        isOffPath = true;
    }
    if (HasPath())
        FollowPath(seconds);
    else
        Coast(seconds);
    if (spot->position != before)
        Stand(seconds);
}

Vec3 NavAgent::Sidestep(float seconds) const
{
    Vec3 move{0};
    for (const NavObstacle* other : All()) {
        if (other != this)
            move += AwayFrom(*other) * (other->radius / (radius + other->radius));
    }
    move *= std::min(1.0f, givingWayRate * seconds);
    // A sidestep as long as a stride could keep it circling its goal for ever.
    return IsWalking() ? MoveTowards(Vec3(0), move, 0.7f * pace * seconds) : move;
}

/// On the move it looks a little ahead and only steps sideways, so that nobody can hold it up.
Vec3 NavAgent::AwayFrom(const NavObstacle& other) const
{
    const float clearance = radius + other.radius;
    const float sight = pace * lookAheadSeconds;
    const Vec3 apart = Position() - other.Position();
    if (Length(apart) >= clearance + sight || std::abs(apart.y) >= clearance)
        return Vec3(0);
    // Whoever stands at the path's end is walked up to, not round.
    const float ahead = Clamp(RemainingDistance() - clearance, 0.0f, sight);
    const Vec3 closest = Level(apart) + heading * Clamp(-glm::dot(apart, heading), 0.0f, ahead);
    const float overlap = clearance - Length(closest);
    if (overlap < arrivalGap)
        return Vec3(0);
    const Vec3 away = IsWalking() ? ProjectOnPlane(closest, heading) : closest;
    // Two that meet head on both keep right.
    const Vec3 right = glm::cross(worldUp, IsWalking() ? heading : Object().Forward());
    return Normalized(Length(away) > arrivalGap ? away : right) * overlap;
}

/// The agent keeps to the path's lines unless it gives way; bends cost it speed instead.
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
            Stride(stride);
            return;
        }
        stride = std::max(0.0f, stride - distance);
        PassCorner();
    }
    if (!linkEnd)
        pace = 0;
}

void NavAgent::Stride(float length)
{
    const Vec3 aim = spot->position + heading * length;
    spot = surface->Mesh().Slide(*spot, aim, Abilities());
    // A step aside can put a wall between the agent and its next corner.
    if (isOffPath && Length(Level(aim - spot->position)) > length / 4)
        SetDestination(path.corners.back());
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
    const Vec3 position = GroundUnder(spot->position, &normal);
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
