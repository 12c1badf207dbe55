#include "engine/physics/physics.h"
#include "engine/scene/reflection.h"
#include "engine/system/input.h"
#include "game/core/input.h"
#include "game/player/motion/easing.h"
#include "game/player/player_teleporter.h"

#include <algorithm>

/// Where the camera wants to be: behind its parent, swung round by swipes, and further out while the mouse climbs.
/// It keeps looking at the point of its parent's up axis that data aimed it at.
class PlayerCameraPos : public Component {
    void OnCreate() override;
    void OnFrame() override;
    void UpdateOrbit();

    float rotToUpLimit = 50;
    float rotToUpMulti = 0.5f;
    float upRotAngle = 0;
    float rotAroundSpeed = 10;
    float rotAroundRestoreLerp = 0.02f;
    float m_rotAngle = 0;
    FIELDS(rotToUpLimit, rotToUpMulti, upRotAngle, rotAroundSpeed, rotAroundRestoreLerp, m_rotAngle)

    Ref<SceneObject> playerTransform;
    Quat restRotation = noRotation;
    Vec3 pivot{0};
    float distance = 0;
};

/// Trails the camera point, and comes forward when something would hide the mouse.
class PlayerCamera : public Component {
    void OnCreate() override;
    void OnFrame() override;
    void JumpToPoint();
    void Show();
    Vec3 Towards(Vec3 from, Vec3 to) const;

    Ref<PlayerTeleporter> playerTeleporter;
    Ref<SceneObject> playerCameraPos;
    LayerMask maskLayers = LayerMask::Of({"Terrain"});
    float lerpMove = 0.3f;
    float lerpRot = 0.3f;
    /// How far the camera keeps from what is in its way.
    float clearance = 0.15f;
    /// Pushed nearer than this, it rises and looks down rather than end up inside the mouse.
    float crampedDistance = 0;
    FIELDS(playerTeleporter, playerCameraPos, maskLayers, lerpMove, lerpRot, clearance, crampedDistance)

    Ref<SceneObject> playerTransform;
    // The eased pose, before anything gets in its way.
    Vec3 prevPos{0};
    Quat prevRot = noRotation;
};

REGISTER_COMPONENT(PlayerCameraPos, PlayerCamera)

namespace {

/// Pixels to the right in this frame. A finger on the joystick or on a button is not swiping.
float Swipe()
{
    const auto touches = Touches::All();
    const auto free = std::ranges::find(touches, false, &Touch::beganOnWidget);
    return free == touches.end() ? 0 : free->delta.x;
}

} // namespace

void PlayerCameraPos::OnCreate()
{
    playerTransform = Object().Parent();
    restRotation = Object().LocalRotation();
    const Vec3 rest = Object().LocalPosition();
    const Vec3 backward = restRotation * -worldForward;
    distance = Length(ProjectOnPlane(rest, worldUp)) / Length(ProjectOnPlane(backward, worldUp));
    pivot = worldUp * (rest.y - backward.y * distance);
}

void PlayerCameraPos::OnFrame()
{
    upRotAngle = Clamp((90 - Angle(worldUp, playerTransform->Forward())) * rotToUpMulti, 0.0f, rotToUpLimit);
    UpdateOrbit();
    const Quat rotation = AngleAxis(m_rotAngle, worldUp) * AngleAxis(upRotAngle, worldRight) * restRotation;
    Object().SetLocal({pivot - rotation * worldForward * distance, rotation});
}

void PlayerCameraPos::UpdateOrbit()
{
    // A swipe is a distance, so it swings the view equally far at any frame rate, and not at all during a pause.
    const float degreesPerPixel = rotAroundSpeed / 60 * Time::Scale();
    if (Oskren::Input::HorAxis() != 0 || Oskren::Input::VertAxis() != 0)
        m_rotAngle = Lerp(m_rotAngle, 0, rotAroundRestoreLerp * Time::Delta());
    else
        m_rotAngle = std::remainder(m_rotAngle + Swipe() * degreesPerPixel, 360.0f);
}

void PlayerCamera::OnCreate()
{
    if (playerTeleporter)
        playerTeleporter->TeleportEvent.Subscribe(this, &PlayerCamera::JumpToPoint);
    playerTransform = Object().Parent();
    Object().SetParent(playerTransform->Parent());
    JumpToPoint();
}

void PlayerCamera::OnFrame()
{
    prevPos = Lerp(prevPos, playerCameraPos->Position(), EasedShare(lerpMove));
    prevRot = Lerp(prevRot, playerCameraPos->Rotation(), EasedShare(lerpRot));
    Show();
}

void PlayerCamera::JumpToPoint()
{
    prevPos = playerCameraPos->Position();
    prevRot = playerCameraPos->Rotation();
    Show();
}

void PlayerCamera::Show()
{
    const Vec3 player = playerTransform->Position();
    Vec3 eye = Towards(player, prevPos);
    if (const float lack = crampedDistance - Distance(player, eye); lack > 0)
        eye = Towards(eye, eye + playerTransform->Up() * lack);
    // The mouse keeps its place in the picture.
    Object().SetPose(eye, FromToRotation(player - prevPos, player - eye) * prevRot);
}

/// As far along the way as the camera can get.
Vec3 PlayerCamera::Towards(Vec3 from, Vec3 to) const
{
    // Stopping a little short lets the next cast start in the clear.
    constexpr float margin = 0.02f;
    const Vec3 way = Normalized(to - from);
    const auto obstacle = Physics::SphereCast(from, clearance, way, Distance(from, to), maskLayers);
    return obstacle ? from + way * (obstacle->distance - margin) : to;
}
