/*
 * Checks that smaller copies of a picture come out the same whether it is handed over whole or in
 * bands. Gather feeds a picture to the maker and puts the rows that it hands back together into
 * whole levels. The tests compare two such results, work out a few pixels by hand, and try bands
 * that must be refused.
 */
#include "engine/graphics/mipmaps.h"
#include "engine/system/error.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Each level, whole, as the bands handed on put it together.
using Levels = std::vector<Bitmap>;

Levels Gather(const Bitmap& picture, int bandRows)
{
    Levels levels;
    std::vector<int> rowsHanded;
    Mipmaps maker(picture.width, picture.height, [&](int level, int firstRow, const Bitmap& rows) {
        // Levels are not announced, so room is made when the first rows of a new one arrive.
        if (level >= std::ssize(levels)) {
            levels.resize(level + 1);
            rowsHanded.resize(level + 1);
        }
        rowsHanded[level] += rows.height;
        Bitmap& whole = levels[level];
        if (whole.pixels.empty())
            whole = Bitmap(rows.width, std::max(picture.height >> level, 1));
        ASSERT_EQ(rows.width, whole.width);
        // Checked before the copy, which would otherwise write past the end of the level. A failed
        // ASSERT here leaves only the callback, not Gather.
        ASSERT_LE(firstRow + rows.height, whole.height) << "level " << level;
        std::ranges::copy(rows.pixels, whole.pixels.begin() + std::ptrdiff_t(firstRow) * whole.width);
    });
    for (int row = 0; row < picture.height; row += bandRows) {
        // The last band is cut to the rows that are left.
        Bitmap band(picture.width, std::min(bandRows, picture.height - row));
        std::copy_n(&picture.At(0, row), band.pixels.size(), band.pixels.begin());
        maker.Add(band);
    }
    // The rows of a level must add up to its height, which is halved each time, rounded down and
    // never below 1: 600 rows give 75 at level 3 and 37 at level 4.
    for (std::size_t level = 0; level < levels.size(); ++level)
        EXPECT_EQ(rowsHanded[level], std::max(picture.height >> level, 1)) << "level " << level << " of " << bandRows;
    return levels;
}

Bitmap Noise(int width, int height)
{
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    Bitmap picture(width, height);
    for (Bitmap::Pixel& pixel : picture.pixels)
        pixel = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
    return picture;
}

TEST(Mipmaps, ABandedPictureGetsTheSameSmallerCopiesAsAWholeOneDownToOnePixel)
{
    // The sizes include odd ones, wide and tall ones, and a single pixel. At 512x64 the height is
    // down to 1 at level 6 while the width still has 8 pixels to go.
    for (const auto& [width, height] : {std::pair(961, 961), {1699, 600}, {512, 64}, {300, 1030}, {1, 1}}) {
        const Bitmap picture = Noise(width, height);
        const Levels whole = Gather(picture, height);
        ASSERT_EQ(std::ssize(whole), Mipmaps::LevelCount(width, height)) << width << "x" << height;
        EXPECT_EQ(whole.back().width, 1);
        EXPECT_EQ(whole.back().height, 1);
        const Levels banded = Gather(picture, Mipmaps::bandStep);
        ASSERT_EQ(banded.size(), whole.size());
        for (std::size_t level = 0; level < whole.size(); ++level) {
            EXPECT_EQ(banded[level].height, whole[level].height);
            EXPECT_TRUE(
                std::ranges::equal(banded[level].pixels, whole[level].pixels,
                                   [](auto a, auto b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }))
                << width << "x" << height << " level " << level;
        }
        // A picture of one pixel has no next level to look at.
        if (whole.size() > 1) {
            // A pixel of the next level is the rounded mean of four.
            const auto mean = [&](int x, int y) {
                const auto red = [&](int dx, int dy) { return int(picture.At(2 * x + dx, 2 * y + dy).r); };
                // Adding 2 before dividing by 4 rounds to the nearest: a sum of 10 gives 3, not 2.
                // At a width of 961 the last of the 480 means reads columns 958 and 959, and
                // column 960 is left out.
                return (red(0, 0) + red(1, 0) + red(0, 1) + red(1, 1) + 2) / 4;
            };
            const Bitmap& next = whole[1];
            EXPECT_EQ(next.At(next.width - 1, next.height - 1).r, mean(next.width - 1, next.height - 1));
            EXPECT_EQ(next.At(0, 0).r, mean(0, 0));
        }
    }
}

TEST(Mipmaps, ABandThatDoesNotFollowOnIsRefused)
{
    Mipmaps maker(8, 600, [](int, int, const Bitmap&) {});
    maker.Add(Bitmap(8, 100));
    // A short band is accepted, but nothing may follow it.
    EXPECT_THROW(maker.Add(Bitmap(8, 100)), Error) << "the next band would begin off the step";
    Mipmaps other(8, 600, [](int, int, const Bitmap&) {});
    EXPECT_THROW(other.Add(Bitmap(9, 256)), Error);
    // The refused band has not counted, or these 512 rows would already run past 600. They leave
    // 88, fewer than the 100 offered next.
    other.Add(Bitmap(8, 512));
    EXPECT_THROW(other.Add(Bitmap(8, 100)), Error) << "past the picture's foot";
}

} // namespace
