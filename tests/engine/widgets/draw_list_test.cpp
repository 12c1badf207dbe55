/*
 * Checks which areas a draw list reports as changed against an earlier one. Each case spells two
 * lists as strings, one letter a shape; the letters become boxes and colours, then corners and
 * triangles, and the areas reported are compared with the boxes of the letters expected. Shapes
 * that differ in one trait share the rest, so a failing case points at the trait that was missed.
 */
#include "engine/widgets/painting/draw_list.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using Boxes = std::set<std::array<float, 4>>;

/// Three squares in a row, A, B and C, and B as it may change: moved (M), recoloured (R), taken from the atlas (T) or
/// with its triangles the other way round (F); and A and C moved (N, P).
Box2 BoxOf(char shape)
{
    // R, T and F fall to the default and lie exactly where B does. M overlaps B by half, from 25
    // to 30 across.
    switch (shape) {
    case 'A': return {{0, 0}, {10, 10}};
    case 'N': return {{0, 5}, {10, 15}};
    case 'C': return {{40, 0}, {50, 10}};
    case 'P': return {{40, 5}, {50, 15}};
    case 'M': return {{25, 0}, {35, 10}};
    default: return {{20, 0}, {30, 10}};
    }
}

Vec4 ColorOf(char shape)
{
    switch (shape) {
    case 'A':
    case 'N': return {1, 0, 0, 1};
    case 'C':
    case 'P': return {0, 0, 1, 1};
    case 'R': return {1, 1, 1, 1};
    default: return {0, 1, 0, 1};
    }
}

DrawList ListOf(std::string_view shapes)
{
    DrawList list;
    for (const char shape : shapes) {
        const Box2 box = BoxOf(shape);
        const Vec4 color = ColorOf(shape);
        const DrawList::Point corners[] = {{box.min, {0, 0}, color},
                                           {{box.max.x, box.min.y}, {0, 0}, color},
                                           {box.max, {0, 0}, color},
                                           {{box.min.x, box.max.y}, {0, 0}, color}};
        // Corners run round the square from its minimum. The first order cuts it from corner 0 to
        // 2, the second from 1 to 3, so F covers the same area as B and differs in its indices
        // alone.
        constexpr uint32_t triangles[] = {0, 1, 2, 0, 2, 3}, turned[] = {0, 1, 3, 1, 2, 3};
        list.Add({shape == 'T' ? DrawList::Source::Atlas : DrawList::Source::Plain}, corners,
                 shape == 'F' ? std::span(turned) : std::span(triangles));
    }
    return list;
}

Boxes BoxesOf(const std::vector<Box2>& boxes)
{
    // A set, since the order of the areas does not matter; an area reported twice counts once.
    Boxes set;
    for (const Box2& box : boxes)
        set.insert({box.min.x, box.min.y, box.max.x, box.max.y});
    return set;
}

Boxes BoxesOf(std::string_view shapes)
{
    std::vector<Box2> boxes;
    for (const char shape : shapes)
        boxes.push_back(BoxOf(shape));
    return BoxesOf(boxes);
}

TEST(DrawList, FindsTheShapesThatChangedAndOnlyThose)
{
    const struct {
        const char *what, *before, *after, *changed;
    } cases[] = {
        {"nothing", "ABC", "ABC", ""},
        {"one added at the end", "AB", "ABC", "C"},
        {"one added at the start", "BC", "ABC", "A"},
        {"one added between", "AC", "ABC", "B"},
        {"one removed", "ABC", "AC", "B"},
        {"all removed", "ABC", "", "ABC"},
        {"all new", "", "AB", "AB"},
        {"one moved, where it was and where it is", "ABC", "AMC", "BM"},
        {"one recoloured", "ABC", "ARC", "B"},
        {"one taken from another texture", "ABC", "ATC", "B"},
        {"one whose triangles run the other way", "ABC", "AFC", "B"},
        {"two reordered", "ABC", "ACB", "BC"},
        {"two moved, with one unchanged between", "ABC", "NBP", "ANCP"},
    };
    // A moved shape counts twice: from ABC to NBP, A's box (0, 0, 10, 10) and N's (0, 5, 10, 15)
    // are both expected, overlapping but not merged.
    for (const auto& [what, before, after, changed] : cases)
        EXPECT_EQ(BoxesOf(ListOf(after).ChangedSince(ListOf(before))), BoxesOf(changed)) << what;
}

} // namespace
