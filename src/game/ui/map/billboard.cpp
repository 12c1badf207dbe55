#include "engine/graphics/camera.h"
#include "engine/scene/reflection.h"

/// Keeps a canvas that stands in the world turned towards the camera.
class UI_Billboard : public Component {
    void OnFrame() override
    {
        if (const Camera* camera = Camera::Main()) {
            const Vec3 toCamera = camera->Position() - Position();
            Object().LookAt(Position() + Vec3(-toCamera.x, toCamera.y, -toCamera.z));
        }
    }
};

REGISTER_COMPONENT(UI_Billboard)
