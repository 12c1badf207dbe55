/*
 * Breaks a text into lines and finds the size at which they fit. `Fit` measures the characters
 * once through a `Wrapper`, then wraps them at ever smaller sizes until the result is neither too
 * high nor splits a word, and finally evens out the lines. The wrapper carries state between
 * calls: `breaks` has to be set before `Wrap`, `Balance` uses the value left by the last attempt,
 * and `didSplitWord` speaks only of the latest wrap.
 */
#include "engine/widgets/painting/text_layout.h"

#include <algorithm>
#include <bit>

namespace {

std::u32string Decode(std::string_view utf8)
{
    std::u32string characters;
    for (const unsigned char byte : utf8) {
        // The count of leading ones tells the bytes apart: 0 is ASCII, 1 continues a character,
        // more begin one. E4 B8 AD gives 4, then 0x138, then U+4E2D. A continuation with nothing
        // before it is dropped.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes != 1)
            characters += static_cast<char32_t>(byte & (0x7F >> leadingOnes));
        else if (!characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3F);
    }
    return characters;
}

bool IsChinese(char32_t character)
{
    // The range takes in full-width punctuation too, so a break after a comma such as U+FF0C is
    // judged by the rules for Chinese.
    return character >= 0x2E80 && character <= 0xFFEF;
}

/// Where a line of Chinese may end. The script has no spaces, so a break inside a clause may split a word.
enum class Breaks { AfterClauses, Anywhere };

bool MayBreakBetween(char32_t before, char32_t after, Breaks breaks)
{
    constexpr std::u32string_view neverFirst = U" ，。！？：；、）”》…,.!?:;)%";
    constexpr std::u32string_view clauseEnds = U"，。！？：；、";
    constexpr std::u32string_view neverLast = U"（“《(";
    // These bans come first because they hold in both modes. A space is among them so that a break
    // falls after a run of spaces, not before it.
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    if (breaks == Breaks::AfterClauses && (IsChinese(before) || IsChinese(after)))
        return clauseEnds.find(before) != clauseEnds.npos;
    return before == ' ' || before == '/' || IsChinese(before) || IsChinese(after);
}

/// Breaks one text into lines, at any size.
class Wrapper {
public:
    Wrapper(std::string_view utf8, Typeface typeface, Glyphs& glyphs)
        : text(Decode(utf8))
    {
        // Advances are shares of the text size, so one measurement serves every size tried. They
        // run parallel to `text`.
        for (const char32_t character : text)
            advances.push_back(character == '\n' ? 0 : glyphs.Advance(character, typeface));
    }

    TextLayout Wrap(float size, float width)
    {
        TextLayout layout{.lines = {}, .size = size};
        didSplitWord = false;
        for (size_t start = 0; start < text.size();) {
            // Leading spaces are skipped; `min` turns "not found" into the end of the text.
            start = std::min(text.find_first_not_of(' ', start), text.size());
            const size_t end = LineEnd(start, width / size);
            layout.lines.push_back(Line(start, end, size));
            // Steps over the newline that ended the line. Two in a row therefore give an empty
            // line, while one at the very end adds none.
            start = end < text.size() && text[end] == '\n' ? end + 1 : end;
        }
        return layout;
    }

    /// The same number of lines, as even as they can be, so that no word is left alone on the last.
    TextLayout Balance(TextLayout layout, float width)
    {
        // A binary search for the narrowest width that needs no more lines and splits no word.
        // From 200 it tries 150 first, and it stops once the limits are within half the text size.
        float tooNarrow = width / 2;
        while (layout.lines.size() > 1 && width - tooNarrow > layout.size / 2) {
            const float tried = (tooNarrow + width) / 2;
            TextLayout narrower = Wrap(layout.size, tried);
            if (didSplitWord || narrower.lines.size() > layout.lines.size()) {
                tooNarrow = tried;
            } else {
                layout = std::move(narrower);
                width = tried;
            }
        }
        return layout;
    }

    Breaks breaks = Breaks::AfterClauses;
    bool didSplitWord = false;

private:
    size_t LineEnd(size_t start, float room)
    {
        size_t lastBreak = start;
        for (size_t i = start; i < text.size(); ++i) {
            if (text[i] == '\n')
                return i;
            if (i > start && MayBreakBetween(text[i - 1], text[i], breaks))
                lastBreak = i;
            room -= advances[i];
            // Spaces may hang over the edge. The test for `i > start` gives each line at least one
            // character, however narrow the room, without which `Wrap` would never advance.
            if (room < 0 && text[i] != ' ' && i > start) {
                didSplitWord |= lastBreak == start;
                return lastBreak == start ? i : lastBreak;
            }
        }
        return text.size();
    }

    TextLayout::Line Line(size_t start, size_t end, float size) const
    {
        // Trailing spaces would push centred and right-aligned lines to the left.
        while (end > start && text[end - 1] == ' ')
            --end;
        TextLayout::Line line{text.substr(start, end - start)};
        for (size_t i = start; i < end; ++i)
            line.width += advances[i] * size;
        return line;
    }

    std::u32string text;
    std::vector<float> advances;
};

} // namespace

TextLayout TextLayout::Fit(std::string_view utf8, Typeface typeface, float size, Vec2 room, Glyphs& glyphs)
{
    if (size <= 0)
        return {};
    Wrapper wrapper(utf8, typeface, glyphs);
    for (;; size *= 0.95f) {
        TextLayout layout;
        // The spacing above the first line and below the last may stick out.
        const auto isTooHigh = [&] { return layout.Height() - size * (lineSpacing - 1) > room.y; };
        const auto fits = [&](Breaks breaks) {
            wrapper.breaks = breaks;
            layout = wrapper.Wrap(size, room.x);
            return !isTooHigh() && !wrapper.didSplitWord;
        };
        // Both ways of breaking are tried before the size drops by 5%. From 24 the last attempt is
        // at about 11.7, the first size not above the smallest, and is accepted whatever its
        // outcome.
        if (!fits(Breaks::AfterClauses) && !fits(Breaks::Anywhere) && size > smallestSize)
            continue;
        layout = wrapper.Balance(std::move(layout), room.x);
        // One line is kept even when it is too high.
        while (isTooHigh() && layout.lines.size() > 1)
            layout.lines.pop_back();
        return layout;
    }
}
