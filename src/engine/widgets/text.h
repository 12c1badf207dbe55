#pragma once

#include "engine/widgets/anchor.h"
#include "engine/widgets/graphic.h"

/// Writing that wraps in its rectangle, and shrinks when it would not fit.
class Text : public Graphic {
public:
    Text();

    void SetText(std::string value) { text = std::move(value); }
    void Paint(Painter& painter, Box2 box) const override;

    std::string text;
    float size;
    bool bold = false;
    Anchor align;
    /// Kept free at the sides, and above and below.
    Vec2 padding{0};
    /// Around the letters, so that they can be read against the world.
    Color outline{0, 0, 0, 0};
    MORE_FIELDS(Graphic, text, size, bold, align, padding, outline)
};
