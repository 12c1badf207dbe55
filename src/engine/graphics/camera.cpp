/*
 * Tells what a camera sees and where points fall on its screen. Enabling adds a camera to a list
 * and disabling removes it, which decides the main one that the two free functions turn objects
 * by.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/live_list.h"
#include "engine/scene/reflection.h"
#include "engine/system/input.h"

#include <cmath>

REGISTER_COMPONENT(Camera)

Camera* Camera::Main()
{
    return LiveList<Camera>::Newest();
}

Viewpoint Camera::View() const
{
    const Vec2 screen = Screen::Size();
    return Viewpoint::Perspective(Position(), Object().Rotation(), fieldOfView, screen.x / screen.y, nearClip);
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Vec4 clip = View().worldToClip * Vec4(point, 1);
    // A point level with the eye is infinitely far off the screen; very far will do.
    const float depth = std::abs(clip.w) < 1e-4f ? 1e-4f : clip.w;
    // The division leaves -1 to 1 across the screen: 0.5 on a screen 800 wide gives (0.5 + 1) / 2
    // * 800 = 600.
    return {(Vec2(clip) / depth + 1.0f) / 2.0f * Screen::Size(), clip.w};
}

void Camera::OnEnable()
{
    LiveList<Camera>::Add(this);
}

void Camera::OnDisable()
{
    LiveList<Camera>::Remove(this);
}

void TurnBackOnCamera(SceneObject& object)
{
    // The point looked at is the camera's place mirrored through the object in x and z, with its
    // height kept.
    if (const Camera* camera = Camera::Main())
        object.LookAt(object.Position() + (camera->Position() - object.Position()) * Vec3(-1, 1, -1));
}

void FaceCamera(SceneObject& object)
{
    if (const Camera* camera = Camera::Main())
        object.SetRotation(camera->Object().Rotation());
}
