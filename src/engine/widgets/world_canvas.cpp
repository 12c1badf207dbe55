#include "engine/widgets/world_canvas.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/reflection.h"

#include <cmath>

REGISTER_COMPONENT(WorldCanvas)

std::optional<WidgetFrame> WorldCanvas::Frame() const
{
    const Camera* camera = Camera::Main();
    if (!camera || Depth() > range)
        return std::nullopt;
    const Vec3 center = camera->WorldToScreen(Position());
    if (center.z < nearest)
        return std::nullopt;
    if (Physics::Raycast(camera->Position(), (Position() - camera->Position()) / Depth(), Depth(), hiddenBy))
        return std::nullopt;

    // The canvas is small, so it is drawn without perspective across itself.
    const auto projected = [&](Vec3 axis) {
        return Vec2(camera->WorldToScreen(Object().World().Apply(axis * unit)) - center);
    };
    const Affine toScreen{projected(worldRight), projected(worldUp), Vec2(center)};
    if (toScreen.Determinant() <= 0)
        return std::nullopt;
    return WidgetFrame{Box2::Around(Vec2(0), size), toScreen};
}

float WorldCanvas::Depth() const
{
    const Camera* camera = Camera::Main();
    return camera ? Distance(camera->Position(), Position()) : 0;
}

float WorldCanvas::Sharpness(const WidgetFrame& frame) const
{
    // In steps, so that walking up to the canvas does not rasterise its letters anew in every frame.
    return std::exp2(std::ceil(2 * std::log2(frame.toScreen.Scale())) / 2);
}
