/*
 * Halves a picture band by band and hands on each level's rows at once. Levels up to `bandLevels`
 * come straight from the band, and the rows of that last one are gathered until the picture ends.
 * The smaller levels are then halved from the gathered copy. Bands must come in order from the
 * top.
 */
#include "engine/graphics/mipmaps.h"

#include "engine/system/error.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

int LevelSize(int size, int level)
{
    return std::max(size >> level, 1);
}

/// The next level's `rows` rows from a band of the level above that begins on an even row. A row past the band's
/// foot, which only the picture's last row can lack, is taken as that last row.
Bitmap Halved(const Bitmap& band, int rows)
{
    // An odd width loses its last column.
    Bitmap half(std::max(band.width / 2, 1), rows);
    // In bytes, to the pixel on the right.
    const int right = band.width > 1 ? 4 : 0;
    for (int y = 0; y < half.height; ++y) {
        const auto* upper = reinterpret_cast<const std::uint8_t*>(&band.At(0, std::min(2 * y, band.height - 1)));
        const auto* lower = reinterpret_cast<const std::uint8_t*>(&band.At(0, std::min(2 * y + 1, band.height - 1)));
        auto* row = reinterpret_cast<std::uint8_t*>(&half.At(0, y));
        for (int x = 0; x < half.width; ++x) {
            for (int part = 0; part < 4; ++part) {
                const int left = 8 * x + part;
                // Adding 2 rounds to the nearest: 0, 0, 1 and 1 give 1, not 0.
                row[4 * x + part] = static_cast<std::uint8_t>(
                    (upper[left] + upper[left + right] + lower[left] + lower[left + right] + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

int Mipmaps::LevelCount(int width, int height)
{
    // A picture of 300 by 200 has 9 levels, with widths 300, 150, 75, 37, 18, 9, 4, 2 and 1.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

Mipmaps::Mipmaps(int width, int height, Hand hand)
    : width(width)
    , height(height)
    , hand(std::move(hand))
    , gathered(LevelSize(width, bandLevels), LevelSize(height, bandLevels))
{
}

void Mipmaps::Add(const Bitmap& band)
{
    // The start must be a multiple of 256, so a band of any other height can only be the last.
    if (band.width != width || nextRow % bandStep != 0 || band.height < 1 || nextRow + band.height > height)
        throw Error("a band of a picture's rows does not fit where the last band ended");
    const int firstRow = std::exchange(nextRow, nextRow + band.height);
    const bool isLast = nextRow == height;
    const int levels = LevelCount(width, height);
    hand(0, firstRow, band);

    Bitmap above;
    const Bitmap* level = &band;
    for (int index = 1; index < std::min(levels, bandLevels + 1); ++index) {
        // Exact at these levels, because the band begins at a multiple of 256.
        const int top = firstRow >> index;
        // The last band ends where the level does, which is at least one row even for a very low
        // picture.
        const int foot = isLast ? LevelSize(height, index) : nextRow >> index;
        // A thin last band may add no row: with a height of 257, row 256 would begin at row 128 of
        // a level that has just 128.
        if (foot <= top)
            break;
        above = Halved(*level, foot - top);
        level = &above;
        hand(index, top, above);
        if (index == bandLevels)
            std::copy(above.pixels.begin(), above.pixels.end(),
                      gathered.pixels.begin() + std::size_t(top) * gathered.width);
    }
    if (!isLast)
        return;
    // The gathered rows can be given away, since no further band would pass the check above.
    Bitmap smaller = std::move(gathered);
    for (int index = bandLevels + 1; index < levels; ++index) {
        smaller = Halved(smaller, LevelSize(height, index));
        hand(index, 0, smaller);
    }
}
