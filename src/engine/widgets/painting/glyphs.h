#pragma once

#include "engine/widgets/geometry.h"

enum class Typeface { Regular, Bold, Icons };

/// The picture of one character at one size, in pixels from the pen on the baseline.
struct Glyph {
    Box2 box;
    Box2 atlasArea;
};

/// Measures characters and keeps their pictures in an atlas.
class Glyphs {
public:
    virtual ~Glyphs() = default;

    /// How far the pen moves after a character, as a share of the text size.
    virtual float Advance(char32_t character, Typeface typeface) = 0;
    /// `spread` fattens the picture by so many pixels on every side, for outlines.
    virtual Glyph Picture(char32_t character, Typeface typeface, int pixels, int spread) = 0;
};
