#pragma once

#include "engine/widgets/painting/draw_list.h"
#include "engine/widgets/painting/glyphs.h"

#include <string_view>

struct Look;

/// How a text is written.
struct Lettering {
    Typeface typeface = Typeface::Regular;
    float size = 24;
    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    Vec2 alignment{0.5f}; ///< From (0, 0), bottom left, to (1, 1).
};

/// Turns panels, symbols and texts into the triangles of a draw list.
class Painter {
public:
    Painter(DrawList& list, Glyphs& glyphs)
        : list(list)
        , glyphs(glyphs)
    {
    }

    void Panel(Box2 box, const Look& look, Color color);
    void Icon(Box2 box, char32_t icon, Color color, Color outline);
    void Picture(Box2 box, const Sprite& sprite, Color tint);
    void Write(Box2 box, std::string_view text, const Lettering& lettering);

    DrawList& list;
    /// The pixels to a unit at which glyphs are rasterised. It leaves out the widget's own scale, so that an
    /// animation does not fill the atlas with sizes seen once.
    float sharpness = 1;

private:
    void Character(Vec2 pen, char32_t character, Typeface typeface, float size, Color color, bool isOutline);

    Glyphs& glyphs;
};
