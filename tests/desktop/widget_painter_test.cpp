/*
 * Checks that an interface kept from one picture to the next looks like one drawn from nothing.
 * Each case starts a game, captures it once so that there is something kept, makes a change and
 * captures again. A second game then starts with the changed scene written out from the beginning,
 * and the two pictures may differ only slightly. The first test covers changes to panels, the
 * second things that cannot be drawn at once or that force the kept picture to be made anew.
 */
#include "desktop/display.h"
#include "engine/system/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

// The default size equals the reference resolution of the canvases below, so that one unit of a
// panel is one pixel.
Driver::Options Screen(const std::string& scene, glm::ivec2 size = {320, 180})
{
    Driver::Options options;
    options.width = size.x;
    options.height = size.y;
    options.scene = "Panels";
    options.files = {{"scenes/Panels.yaml", "Eye: {Camera: {}, Lighting: {background: '#336699'}}\n" + scene},
                     {"terrain/test.yaml", "test: {size: 60, paints: {grey: {color: '#808080'}}}"}};
    return options;
}

// The defaults are the scene before the change, so a case names only the fields its change makes
// different.
struct Look {
    std::string ballColor = "uiGold";
    std::string tagAt = "[90, -40]";
    bool isBallShown = true;
};

/// Round and square panels with shadows, overlapping, and a text on one of them.
std::string Panels(const Look& look)
{
    // Doubled braces come out of fmt as single ones, while the lone pairs take the values below.
    return fmt::format(R"(
Canvas:
  CanvasScaler: {{ referenceResolution: [320, 180] }}
  children:
    Back: {{ Rect: {{ at: [-60, 10], size: [150, 90] }}, Image: {{ look: card, color: cream }} }}
    Ball: {{ active: {}, Rect: {{ at: [-20, 0], size: [50, 50] }}, Image: {{ look: round, color: "{}" }} }}
    Tag: {{ Rect: {{ at: {}, size: [90, 30] }}, Image: {{ look: pill, color: uiRed }}, Text: {{ text: Tag }} }}
)",
                       look.isBallShown, look.ballColor, look.tagAt);
}

// The largest gap in any one colour channel, leaving out alpha. It walks the size of a, so b must
// be at least as large.
int LargestDifference(const Bitmap& a, const Bitmap& b)
{
    int largest = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Bitmap::Pixel p = a.At(x, y), q = b.At(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

TEST(WidgetPainter, TheKeptInterfaceShowsWhatAFreshOneWouldAfterEachChange)
{
    const struct {
        const char* what;
        std::function<void(TestGame&)> change;
        Look fresh;
    } cases[] = {
        {"nothing", [](TestGame&) {}, {}},
        {"a colour",
         [](TestGame& game) { game.The<Image>("Ball").color = Color(0, 0.5f, 0, 1); },
         {.ballColor = "#008000"}},
        {"a move onto another",
         [](TestGame& game) { game.The<Rect>("Tag").at = Vec2(-40, 20); },
         {.tagAt = "[-40, 20]"}},
        {"a small move, which leaves bare some of where it was",
         [](TestGame& game) { game.The<Rect>("Tag").at = Vec2(84, -30); },
         {.tagAt = "[84, -30]"}},
        {"one gone", [](TestGame& game) { game.Target("Ball").SetActive(false); }, {.isBallShown = false}},
    };
    for (const auto& [what, change, fresh] : cases) {
        TestGame game(Screen(Panels({})));
        // Without this first picture nothing would be kept, and the later one would be a fresh
        // drawing itself.
        game.GetDisplay().Capture();
        change(game);
        game.Frame();
        const Bitmap kept = game.GetDisplay().Capture();
        TestGame freshGame(Screen(Panels(fresh)));
        // Two steps of 255 are allowed for rounding: a colour of 0.5 is 127.5, while #008000 says
        // 128.
        EXPECT_LE(LargestDifference(kept, freshGame.GetDisplay().Capture()), 2) << what;
    }
}

/// A map of the land, which takes longer to draw than a frame allows for pictures, and a picture of a model after it.
std::string Pictures(bool isShown)
{
    return fmt::format(R"(
Land: {{ Terrain: {{ landscape: test }} }}
Canvas:
  CanvasScaler: {{ referenceResolution: [320, 180] }}
  children:
    Map: {{ active: {0}, Rect: {{ at: [-80, 0], size: [140, 140] }}, sprite: {{ overhead: [0, 0, 60, 60] }} }}
    Mouse: {{ active: {0}, Rect: {{ at: [80, 0], size: [140, 140] }}, sprite: {{ model: mouse }} }}
)",
                       isShown);
}

/// Panels that keep their place from the bottom left of the screen, as its pixels are counted.
std::string Corner()
{
    return R"(
Canvas:
  CanvasScaler: { referenceResolution: [320, 180] }
  children:
    Back: { Rect: { anchor: BottomLeft, at: [20, 20], size: [150, 90] }, Image: { look: card, color: cream } }
    Tag:
      Rect: { anchor: BottomLeft, at: [120, 70], size: [90, 30] }
      Image: { look: pill, color: uiRed }
      Text: { text: Tag }
)";
}

/// A character from U+0800 to U+FFFF, such as the Chinese ones.
std::string Utf8(char32_t character)
{
    // The bits are split 4, 6 and 6 over three bytes: U+4E00 becomes E4 B8 80. Characters outside
    // the range named above would need another number of bytes.
    return {static_cast<char>(0xE0 | character >> 12), static_cast<char>(0x80 | (character >> 6 & 0x3F)),
            static_cast<char>(0x80 | (character & 0x3F))};
}

/// Large characters from a run of code points, which overlap, each in a text of its own.
std::string Characters(char32_t first, int count)
{
    std::string texts;
    for (int i = 0; i < count; ++i) {
        // Six to a row, 40 apart, with rows 30 apart: number 7 stands at -60, -15. At a size of
        // 320 they overlap their neighbours, and the low alpha lets each show through.
        texts +=
            fmt::format("    Character{}: {{Rect: {{at: [{}, {}], size: [330, 330]}}, Text: {{text: {}, size: 320, "
                        "alpha: 0.2}}}}\n",
                        i, i % 6 * 40 - 100, i / 6 * 30 - 45, Utf8(first + i));
    }
    return "Canvas:\n  CanvasScaler: { referenceResolution: [320, 180] }\n  children:\n" + texts;
}

TEST(WidgetPainter, TheKeptInterfaceCatchesUpWithWhatItCouldNotDrawAsItWas)
{
    // Either set of characters fits the glyph atlas at their size, but not both.
    constexpr int characters = 32;
    // The last field is the size of the fresh game's window only; the first game starts at the
    // default size in every case.
    const struct {
        const char* what;
        std::string before;
        std::function<void(TestGame&)> change;
        std::string fresh;
        glm::ivec2 size{320, 180};
    } cases[] = {
        {"pictures that were not ready in the first frame that showed them", Pictures(false),
         [](TestGame& game) {
             // The map is named before the mouse in the scene, so its long drawing can use up the
             // time and leave the mouse without a picture in that frame.
             game.Target("Map", Inactive::Include).SetActive(true);
             game.Target("Mouse", Inactive::Include).SetActive(true);
             // A frame in the window, which waits for pictures only so long.
             game.GetDisplay().Present();
         },
         Pictures(true)},
        {"characters that no longer fit the glyph atlas", Characters(0x4E00, characters),
         [](TestGame& game) {
             // The texts change in place, from U+4E00 to 4E1F over to U+5E00 to 5E1F, so no
             // character of the first set is of use to the second.
             for (int i = 0; i < characters; ++i)
                 game.The<Text>(fmt::format("Character{}", i)).text = Utf8(0x5E00 + i);
         },
         Characters(0x5E00, characters)},
        {"a taller window, in which the panels keep their pixels",
         Corner(),
         [](TestGame&) {
             // Before the two colons only a type or namespace is looked for, so this does not mean
             // the function Screen above.
             Screen::SetSize({320, 240});
         },
         Corner(),
         {320, 240}},
    };
    for (const auto& [what, before, change, fresh, size] : cases) {
        TestGame game(Screen(before));
        game.GetDisplay().Capture();
        change(game);
        game.Frame();
        const Bitmap kept = game.GetDisplay().Capture();
        TestGame freshGame(Screen(fresh, size));
        const Bitmap wanted = freshGame.GetDisplay().Capture();
        // The sizes must agree before the next line, which reads both pictures by the size of the
        // first.
        ASSERT_EQ(glm::ivec2(kept.width, kept.height), glm::ivec2(wanted.width, wanted.height)) << what;
        EXPECT_LE(LargestDifference(kept, wanted), 2) << what;
    }
}

} // namespace
