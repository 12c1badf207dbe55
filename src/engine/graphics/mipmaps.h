#pragma once

#include "engine/graphics/bitmap.h"

#include <functional>

/// Makes a picture's smaller copies, each half the one before down to a single pixel, each pixel the mean of four, as
/// the picture's bands of rows come in from the top. Each level's rows are handed on as soon as they are made, so a
/// large picture is never held whole.
class Mipmaps {
public:
    /// Where a band must begin: smaller copies of the rows above it are made before it comes.
    static constexpr int bandStep = 256;
    using Hand = std::function<void(int level, int firstRow, const Bitmap& rows)>;

    static int LevelCount(int width, int height);

    Mipmaps(int width, int height, Hand hand);

    /// The next rows of the full picture, beginning at a multiple of `bandStep`; they are handed on as level 0. The
    /// smallest copies follow the band that ends the picture.
    void Add(const Bitmap& band);

private:
    /// Below it each level is made from the whole of the one above.
    static constexpr int bandLevels = 8;
    static_assert(1 << bandLevels == bandStep);

    int width;
    int height;
    Hand hand;
    int nextRow = 0;
    Bitmap gathered;
};
