/*
 * Fits texts into rooms and compares the lines and the final size with what is expected. Glyphs of
 * equal width stand in for a font, so a line's width is its character count times the text size.
 */
#include "engine/widgets/painting/text_layout.h"

#include <gtest/gtest.h>

namespace {

/// Every character is as wide as the text is high.
struct SquareGlyphs : Glyphs {
    float Advance(char32_t, Typeface) override { return 1; }
    Glyph Picture(char32_t, Typeface, int, int) override { return {}; }
};

TEST(TextLayout, WrapsWordsAndChineseAndShrinksOnlyWhenItMust)
{
    // At size 20 a room 200 wide takes ten characters. "go to my" would fit, yet the break comes
    // earlier, for lines of five and six. A Chinese comma may not begin a line, so it takes the
    // character before it along.
    const struct {
        const char* text;
        Vec2 room;
        std::vector<std::u32string> lines;
        bool shrinks;
    } cases[] = {
        {"one two three", {140, 200}, {U"one two", U"three"}, false},
        {"go to my den", {200, 200}, {U"go to", U"my den"}, false},
        {"up! \n (more)", {400, 200}, {U"up!", U"(more)"}, false},
        {"сыр и хлеб", {100, 200}, {U"сыр и", U"хлеб"}, false},
        {"小老鼠回家", {60, 200}, {U"小老鼠", U"回家"}, false},
        {"小老鼠，回家", {60, 200}, {U"小老", U"鼠，", U"回家"}, false},
        {"好，小老鼠回家", {100, 200}, {U"好，", U"小老鼠回家"}, false},
        {"blackberry", {150, 200}, {U"blackberry"}, true},
        {"one two", {100, 20}, {U"one two"}, true},
        {"a\nb\nc\nd", {100, 30}, {U"a", U"b"}, true},
        {"", {100, 20}, {}, false},
    };
    SquareGlyphs glyphs;
    for (const auto& [text, room, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = TextLayout::Fit(text, Typeface::Regular, 20, room, glyphs);
        std::vector<std::u32string> written;
        for (const TextLayout::Line& line : layout.lines) {
            written.push_back(line.characters);
            EXPECT_LE(line.width, room.x);
        }
        EXPECT_EQ(written, lines);
        // "blackberry" needs 200 of 150 and has no place to break, so it must shrink.
        EXPECT_EQ(layout.size < 20, shrinks);
    }
    EXPECT_TRUE(TextLayout::Fit("no\nsize", Typeface::Regular, -4, {100, 100}, glyphs).lines.empty());
}

} // namespace
