#pragma once

#include "engine/graphics/viewpoint.h"
#include "engine/scene/component.h"

/// Looks along its object's forward direction.
class Camera : public Component {
public:
    /// The one the screen shows: of the live cameras, the last to be enabled. Null when there is none.
    static Camera* Main();

    /// What it sees on a screen of the present shape.
    Viewpoint View() const;
    /// Pixels from the screen's bottom left corner; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;

    /// From the bottom of the screen to its top.
    float fieldOfView = 55;
    float nearClip = 0.2f;
    FIELDS(fieldOfView, nearClip)

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Turns an object so that a canvas on it lies flat on the screen. Without a camera it stays as it is.
void FaceCamera(SceneObject& object);
/// Turns its back on the camera, which shows the front of a canvas, and tilts it by the camera's height.
void TurnBackOnCamera(SceneObject& object);
