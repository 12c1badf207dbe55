#include "engine/graphics/camera.h"
#include "engine/scene/reflection.h"

/// Keeps a canvas that stands in the world turned towards the camera.
class UI_Billboard : public Component {
    void OnFrame() override { TurnBackOnCamera(Object()); }
};

REGISTER_COMPONENT(UI_Billboard)
