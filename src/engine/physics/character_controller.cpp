#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(CharacterController)

namespace {

constexpr float skin = 0.004f; // The gap left after a push, so that rounding does not call for another.
constexpr int mostPushes = 12;

Vec3 StraightOut(const Contact& contact)
{
    return contact.normal * (contact.depth + skin);
}

} // namespace

void CharacterController::OnCreate()
{
    hasOwnTrigger = std::ranges::any_of(Object().GetComponents<Collider>(), [](auto& own) { return own->isTrigger; });
}

void CharacterController::Move(Vec3 motion)
{
    if (!IsLive())
        return;
    const Transform& world = Object().World();
    worldRadius = radius * std::max({world.scale.x, world.scale.y, world.scale.z});
    if (worldRadius <= skin) // It has shrunk to nothing, and would need steps without number.
        return;
    const Vec3 start = world.Apply(center);

    Vec3 ball = Settle(start, StraightOut).value_or(start);
    // In steps shorter than the radius the centre never crosses a surface, however thin.
    const int steps = static_cast<int>(std::ceil(Length(motion) / (0.5f * worldRadius)));
    for (int i = 0; i < steps; ++i)
        ball = Advance(ball, motion / static_cast<float>(steps));

    if (ball != start)
        Object().SetPosition(Position() + (ball - start));
    ReportHits();
}

Vec3 CharacterController::Advance(Vec3 from, Vec3 step)
{
    if (const auto walked = Settle(from + step, [&](const Contact& contact) { return WalkersWayOut(contact, step); }))
        return *walked;

    // In a wedge the pushes undo each other. Sliding out of it is allowed, but is no way up.
    const Vec3 up = Object().Up();
    const auto slid = Settle(from + step, StraightOut);
    if (slid && glm::dot(*slid - from, up) <= std::max(glm::dot(step, up), 0.0f) + 2 * skin)
        return *slid;

    // Whoever was put where there is no room may at least walk towards more.
    const auto here = DeepestContact(from);
    const auto there = DeepestContact(from + step);
    return here && (!there || there->depth <= here->depth + skin) ? from + step : from;
}

template <class WayOut>
std::optional<Vec3> CharacterController::Settle(Vec3 ball, WayOut wayOut)
{
    for (int push = 0; push < mostPushes; ++push) {
        const auto contact = DeepestContact(ball);
        if (!contact)
            return ball;
        NoteHit(*contact);
        ball += wayOut(*contact);
    }
    return std::nullopt;
}

/// Ground lifts the walker without slowing it or letting it slip; a steep slope holds it back without lifting it.
Vec3 CharacterController::WalkersWayOut(const Contact& contact, Vec3 step) const
{
    const Vec3 up = Object().Up();
    const float rise = glm::dot(contact.normal, up);
    const bool isFalling = glm::dot(step, up) < -0.5f * Length(step);
    if (rise <= 0 || (isFalling && !contact.isOnFace))
        return StraightOut(contact);

    const float slopeRise = std::cos(glm::radians(slopeLimit));
    const float leastRise = contact.isOnFace ? slopeRise : std::min(slopeRise, 1 - stepOffset / worldRadius);
    const float depth = contact.depth + skin;
    if (rise >= leastRise)
        return up * std::min(depth / rise, 0.5f * worldRadius);
    const Vec3 level = contact.normal - up * rise;
    return level * (depth / glm::dot(level, level));
}

std::optional<Contact> CharacterController::DeepestContact(Vec3 ball) const
{
    std::optional<Contact> deepest;
    const LayerMask layers = detectCollisions ? physicsWorld->ContactsOf(Object().GetLayer()) : LayerMask();
    for (const Body* body : physicsWorld->Near({ball - worldRadius, ball + worldRadius}, layers)) {
        if (body->collider.isTrigger || body->collider.Object().IsInside(Object()))
            continue;
        const auto contact = body->Press(ball, worldRadius);
        if (contact && (!deepest || contact->depth > deepest->depth))
            deepest = contact;
    }
    return deepest;
}

void CharacterController::NoteHit(const Contact& contact)
{
    const auto isSame = [&](const ControllerHit& hit) {
        return hit.collider == contact.collider && glm::dot(hit.normal, contact.normal) > 0.99f;
    };
    if (std::ranges::none_of(hits, isSame))
        hits.push_back({contact.collider, contact.point, contact.normal});
}

void CharacterController::ReportHits()
{
    // A handler may move the controller again.
    for (const ControllerHit& hit : std::exchange(hits, {})) {
        for (size_t i = 0; i < Object().Components().size(); ++i)
            Guarded([&] { Object().Components()[i]->OnControllerHit(hit); });
    }
}
