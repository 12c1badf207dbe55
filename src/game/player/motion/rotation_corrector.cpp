#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/reflection.h"
#include "game/player/motion/easing.h"
#include "game/player/player_teleporter.h"

#include <algorithm>
#include <numeric>

/// Tilts the mouse to the surface that it walks on, which is all there is to climbing.
class RotationCorrector : public Component {
    void OnCreate() override;
    void OnControllerHit(const ControllerHit& hit) override;
    void OnLateFrame() override;
    void OnFrame() override;

    bool IsBrushingPast(Vec3 normal) const;
    Vec3 WithinLimit(Vec3 normal) const;

    Ref<SceneObject> center;
    LayerMask CorrectionMask = LayerMask::Of({"Terrain"});
    /// The furthest that the mouse leans from upright.
    float rotateLimit = 360;
    /// A wall is climbed only by a mouse that heads into it within this angle.
    float approachLimit = 180;
    /// Whether ground outside the mask stands the mouse upright. If not, it cannot step off the leg of a chair.
    bool standsUpOnFloors = false;
    float lerpSpeed = 1;
    /// The up direction to lean to.
    Vec3 calcNormal = worldUp;
    /// Of the surfaces touched since the last tilt.
    std::vector<Vec3> normals;
    FIELDS(center, CorrectionMask, rotateLimit, approachLimit, standsUpOnFloors, lerpSpeed, calcNormal)
};
REGISTER_COMPONENT(RotationCorrector)

namespace {

/// A surface that leans further than this from another is a wall to whoever stands on the other.
constexpr float wallAngle = 60;

} // namespace

void RotationCorrector::OnCreate()
{
    GetComponent<PlayerTeleporter>()->TeleportEvent.Subscribe(this, [this] {
        calcNormal = Object().Up();
        normals.clear();
    });
}

void RotationCorrector::OnControllerHit(const ControllerHit& hit)
{
    const bool isClimbable = CorrectionMask.Contains(hit.collider->Object().GetLayer());
    const bool isUnderfoot = Angle(hit.normal, worldUp) < wallAngle;
    const bool counts = isClimbable ? isUnderfoot || !IsBrushingPast(hit.normal) : isUnderfoot && standsUpOnFloors;
    if (!counts)
        return;
    const Vec3 normal = isClimbable ? hit.normal : worldUp;
    if (std::ranges::find(normals, normal) == normals.end())
        normals.push_back(normal);
}

bool RotationCorrector::IsBrushingPast(Vec3 normal) const
{
    const Vec3 up = Object().Up();
    return Angle(normal, up) > wallAngle && Angle(Object().Forward(), ProjectOnPlane(-normal, up)) > approachLimit;
}

void RotationCorrector::OnLateFrame()
{
    if (normals.empty()) {
        if (!Physics::Raycast(center->Position(), -Object().Up(), 1, CorrectionMask))
            calcNormal = worldUp;
        return;
    }
    // Surfaces that cancel out are kept until another one tips the balance.
    if (const Vec3 mean = Normalized(std::accumulate(normals.begin(), normals.end(), Vec3(0))); mean != Vec3(0)) {
        calcNormal = WithinLimit(mean);
        normals.clear();
    }
}

Vec3 RotationCorrector::WithinLimit(Vec3 normal) const
{
    const float lean = Angle(normal, worldUp);
    if (lean <= rotateLimit)
        return normal;
    return Slerp(noRotation, FromToRotation(normal, worldUp), 1 - rotateLimit / lean) * normal;
}

void RotationCorrector::OnFrame()
{
    const Quat rotation = Object().Rotation();
    const Quat target = FromToRotation(Object().Up(), calcNormal) * rotation;
    // About the middle of the body: a turn about the feet would swing it into the ground.
    const Vec3 middle = center->Position();
    Object().SetRotation(glm::normalize(Slerp(rotation, target, EasedShare(lerpSpeed))));
    Object().SetPosition(Position() + (middle - center->Position()));
}
