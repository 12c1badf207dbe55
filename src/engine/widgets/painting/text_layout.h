#pragma once

#include "engine/widgets/painting/glyphs.h"

#include <string>
#include <string_view>
#include <vector>

/// A text broken into lines, at the size at which it fits its box.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    static constexpr float lineSpacing = 1.25f;
    static constexpr float smallestSize = 12;

    /// Wraps between words into even lines; Chinese after its clauses if there is room, or else between any two
    /// characters. Shrinks from `size` until all is inside `room`.
    /// Lines that do not fit even at the smallest size are left out.
    static TextLayout Fit(std::string_view utf8, Typeface typeface, float size, Vec2 room, Glyphs& glyphs);

    float Height() const { return size * lineSpacing * static_cast<float>(lines.size()); }

    std::vector<Line> lines;
    float size = 0;
};
