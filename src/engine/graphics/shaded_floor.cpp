/*
 * Paints a ShadeMap's cast shadow and contact shade into a picture whose alpha carries the
 * darkness, and keeps each component in a live list for as long as it is enabled.
 */
#include "engine/graphics/shaded_floor.h"

#include "engine/graphics/drawing/shade_map.h"
#include "engine/graphics/live_list.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(ShadedFloor)

Bitmap ShadedFloor::Bake() const
{
    const Vec3 center = Position();
    // Light in a room comes from all over, so shade lies nearly straight under things.
    const ShadeMap shade({.corner = Vec2(center.x, center.z) - size / 2.0f,
                          .size = size,
                          .heightAt = [center](Vec2) { return center.y; },
                          .towardsLight = {-0.08f, 1, -0.1f},
                          .ceiling = height});
    Bitmap picture(shade.Width(), shade.Height());
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // A shadow of 1 alone gives 0.55 and a contact of 1 alone 0.9. Together they would
            // pass 1, hence the clamp, which leaves the colour's own alpha as the darkest value.
            const float darkness = Clamp01(0.55f * shade.ShadowAt(x, y) + 0.9f * shade.ContactAt(x, y));
            picture.At(x, y) = Bitmap::Pixel::Of({color.Rgb(), color.a * darkness});
        }
    }
    return picture;
}

void ShadedFloor::OnEnable()
{
    LiveList<ShadedFloor>::Add(this);
}

void ShadedFloor::OnDisable()
{
    LiveList<ShadedFloor>::Remove(this);
}
