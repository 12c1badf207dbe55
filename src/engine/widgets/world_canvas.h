#pragma once

#include "engine/widgets/canvas.h"

/// A canvas that stands in the world, centred on its object and facing its -z. It is drawn over the world.
class WorldCanvas : public Canvas {
public:
    std::optional<WidgetFrame> Frame() const override;

    Vec2 size{200, 100};
    /// The length of a canvas unit in the world.
    float unit = 0.01f;
    /// It is not shown to a camera further away than this.
    float range = 40;
    /// Nor to one nearer than this, whose picture it would fill.
    float nearest = 0.5f;
    /// Nor while a solid of these layers lies between its middle and the camera.
    LayerMask hiddenBy;
    FIELDS(size, unit, range, nearest, hiddenBy)

private:
    float Depth() const override;
    float Sharpness(const WidgetFrame& frame) const override;
};
