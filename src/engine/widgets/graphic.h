#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/geometry.h"

class Painter;

/// Something that a canvas draws in its object's rectangle, while it is enabled.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter, Box2 box) const = 0;
    /// Whether it goes under the other graphics of its object.
    virtual bool IsBackground() const { return false; }
    /// Whether it keeps touches from what lies under it.
    virtual bool StopsTouches() const { return false; }

    Color color;
    /// Fades the graphic, whatever its colours.
    float alpha = 1;
    FIELDS(color, alpha)
};
