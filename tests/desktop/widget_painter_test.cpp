#include "desktop/display.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

Driver::Options Screen(const std::string& scene)
{
    Driver::Options options;
    options.width = 320;
    options.height = 180;
    options.scene = "Panels";
    options.files = {{"scenes/Panels.yaml", "Eye: {Camera: {}, Lighting: {background: '#336699'}}\n" + scene}};
    return options;
}

struct Look {
    std::string ballColor = "uiGold";
    std::string tagAt = "[90, -40]";
    bool isBallShown = true;
};

/// Round and square panels with shadows, overlapping, and a text on one of them.
std::string Panels(const Look& look)
{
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
        game.GetDisplay().Capture();
        change(game);
        game.Frame();
        const Bitmap kept = game.GetDisplay().Capture();
        TestGame freshGame(Screen(Panels(fresh)));
        EXPECT_LE(LargestDifference(kept, freshGame.GetDisplay().Capture()), 2) << what;
    }
}

} // namespace
