/*
 * Runs small scenes in a test game and checks where widgets land, how they answer fingers and
 * keys, and what they draw. Scenes are written as text, input is queued through touches, keys or
 * driver scripts, and a frame lets the widgets act on it. Positions are in screen pixels with y
 * going up. For buttons, the actions set sliders from 0 to 1, so the sliders' values show
 * afterwards what ran.
 */
#include "engine/system/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painting/painter.h"
#include "engine/widgets/slider.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Packs left, bottom, right and top into one vector. Rounding hides small float errors; a widget
// without a frame throws here.
Vec4 PixelsOf(const SceneObject& widget)
{
    const WidgetFrame frame = WidgetFrame::Of(widget).value();
    return glm::round(Vec4(frame.toScreen * frame.box.min, frame.toScreen * frame.box.max));
}

TEST(Widgets, ArePlacedByAnchorsAndLayoutsOnAnyScreen)
{
    TestGame game(R"(
Canvas:
  CanvasScaler: { referenceResolution: [1000, 500] }
  children:
    Corner: { Rect: { anchor: TopRight, at: [-10, -20], size: [100, 50] } }
    Inset: { size: [-40, -20] }
    Line:
      Rect: { anchor: BottomLeft, size: [400, 100] }
      Row: { gap: 10, padding: [5, 0] }
      children:
        Fixed: { size: [100, 40] }
        Hidden: { size: [100, 40], active: false }
        Loose: { Rect: { size: [10, 10], loose: true } }
        Rest: {}
    Stack:
      Rect: { anchor: BottomLeft, size: [100, 300] }
      Column: { gap: 0, align: Top }
      children: { Upper: { size: [0, 50] }, Lower: { size: [60, 50] } }
    Table:
      Rect: { anchor: BottomLeft, size: [200, 200] }
      Grid: { gap: 0, columns: 2 }
      children: { A: {}, B: {}, C: {} }
)");
    // On 3000 by 1000 the screen is 3 times as wide and 2 times as high as the reference, and the
    // smaller factor counts: Corner ends 20 pixels from the right and 40 from the top, 200 by 100
    // in size. In Line, Hidden takes no room, so Rest starts at 5 + 100 + 10 = 115 and ends at the
    // padding, 395, while Loose stays in the middle, outside the row.
    const struct {
        Vec2 screen;
        const char* widget;
        Vec4 pixels;
    } cases[] = {
        {{1000, 500}, "Corner", {890, 430, 990, 480}}, {{3000, 1000}, "Corner", {2780, 860, 2980, 960}},
        {{500, 500}, "Inset", {10, 5, 490, 495}},      {{1000, 500}, "Fixed", {5, 30, 105, 70}},
        {{1000, 500}, "Rest", {115, 0, 395, 100}},     {{1000, 500}, "Loose", {195, 45, 205, 55}},
        {{1000, 500}, "Lower", {20, 200, 80, 250}},    {{1000, 500}, "C", {0, 0, 100, 100}},
    };
    for (const auto& [screen, widget, pixels] : cases) {
        Screen::SetSize(screen);
        EXPECT_EQ(PixelsOf(game.Target(widget)), pixels) << widget;
    }

    Screen::SetSize({2000, 1000});
    // The position given is that of the top right corner, the one it is anchored by: at scale 2
    // the box reaches 200 left and 100 down from there.
    game.The<Rect>("Corner").SetScreenPosition({600, 400});
    EXPECT_EQ(PixelsOf(game.Target("Corner")), Vec4(400, 300, 600, 400));
}

/// Each slider's value tells that the action bound to it has run.
constexpr const char* controls = R"(
Canvas:
  CanvasScaler: {}
  children:
    Go:
      extends: TextButton
      Button: { press: "Pressed:Slider.SetValue 1", release: "Released:Slider.SetValue 1", click: "Clicked:Slider.SetValue 1" }
    Pressed: { extends: Slider, Rect: { anchor: TopLeft, size: [444, 60] } }
    Released: { extends: Slider, Rect: { anchor: Left } }
    Clicked: { extends: Slider, Rect: { anchor: BottomLeft } }
    Cover: { extends: Panel, active: false }
)";

// In the order pressed, released, clicked; 1 means that the action ran.
Vec3 ActionsRun(const TestGame& game)
{
    return {game.The<Slider>("Pressed").Value(), game.The<Slider>("Released").Value(),
            game.The<Slider>("Clicked").Value()};
}

TEST(Widgets, AButtonClicksOnlyWhenTheFingerLiftsOnIt)
{
    // A finger that slides off still releases the button but does not click it, and one that
    // slides on from outside does nothing.
    const struct {
        const char* script;
        Vec3 actions;
    } cases[] = {
        {"tap Go", {1, 1, 1}},
        {"drag 640 360 1000 360 0.2", {1, 1, 0}},
        {"drag 1000 360 640 360 0.2", {0, 0, 0}},
        {"set Button.interactable false\ndrag 640 360 640 360 0", {0, 0, 0}},
    };
    for (const auto& [script, actions] : cases) {
        // A new game for each script, as the sliders would keep their values.
        TestGame game(controls);
        game.Run(script);
        EXPECT_EQ(ActionsRun(game), actions) << script;
    }
}

TEST(Widgets, AButtonHiddenUnderTheFingerIsReleasedWithoutAClick)
{
    TestGame game(controls);
    Touches::Begin(1, {640, 360});
    // The press has to be handled before the button is hidden, or there would be nothing to
    // release.
    game.Frame();
    game.Target("Go").SetActive(false);
    game.Frame();
    EXPECT_EQ(ActionsRun(game), Vec3(1, 1, 0));
}

TEST(Widgets, FingersWorkSideBySideAndTheShortestTapCounts)
{
    TestGame game(controls);
    Touches::Begin(1, {30, 690});
    Touches::Begin(2, {1000, 100});
    game.Frame();
    EXPECT_TRUE(Touches::All()[0].beganOnWidget);
    EXPECT_FALSE(Touches::All()[1].beganOnWidget);

    // Begun and ended between two frames, this touch must still press, release and click. The W
    // key likewise counts for one frame and is gone in the next.
    Touches::Begin(3, {640, 360});
    Touches::End(3, {640, 360});
    Touches::Move(1, {122, 300});
    Keys::Press("W");
    Keys::Release("W");
    game.Frame();
    EXPECT_EQ(Keys::Axis("Vertical"), 1);
    game.Frame();
    EXPECT_EQ(Keys::Axis("Vertical"), 0);
    // The button sets Pressed to 1, but the first finger still holds that slider and drags it to
    // 0.25, although it has moved far below it.
    EXPECT_EQ(ActionsRun(game), Vec3(0.25f, 1, 1));
}

TEST(Widgets, TheDriverRefusesToTapWhatAPlayerCannot)
{
    TestGame game(controls);
    const auto tap = [&] { game.Run("tap Go"); };
    // The obstacles pile up: when the next complaint is expected, the earlier obstacles are still
    // there, so this also fixes which one is named first.
    game.Target("Cover", Inactive::Include).SetActive(true);
    EXPECT_THAT(tap, ThrowsMessage<std::exception>(HasSubstr("covered by Canvas/Cover")));
    // From the middle of a screen 1280 wide this puts the button's centre at 1340.
    game.The<Rect>("Go").at.x = 700;
    EXPECT_THAT(tap, ThrowsMessage<std::exception>(HasSubstr("not on the screen")));
    game.The<Button>().interactable = false;
    EXPECT_THAT(tap, ThrowsMessage<std::exception>(HasSubstr("disabled")));
}

TEST(Widgets, ACanvasInTheWorldIsTouchedWhereTheCameraSeesIt)
{
    TestGame game(R"(
Eye: { Camera: { fieldOfView: 90 } }
Sign: { at: [1, 0, 2], WorldCanvas: { size: [200, 100], unit: 0.01, range: 10 }, Button: {} }
)");
    // At distance 2 a view of 90 degrees is 4 units high, so 720 pixels give 180 a unit. The sign
    // is 2 by 1 units with its centre 1 to the right: 360 by 180 pixels around (820, 360).
    EXPECT_EQ(PixelsOf(game.Target("Sign")), Vec4(640, 270, 1000, 450));
    EXPECT_NO_THROW(game.Run("tap Sign"));
    // Behind the camera, and beyond the range of 10; both lie in line with the middle of the
    // screen.
    for (const float z : {-2, 20}) {
        game.Target("Sign").SetPosition({0, 0, z});
        EXPECT_EQ(Pointers::WidgetAt({640, 360}), nullptr) << z;
    }
}

struct NoGlyphs : Glyphs {
    float Advance(char32_t, Typeface) override { return 0; }
    Glyph Picture(char32_t, Typeface, int, int) override { return {}; }
};

TEST(Widgets, AnImageIsDrawnAsFarAsItIsFilled)
{
    const struct {
        FillDirection fill;
        float amount;
        // A quarter filled to the right is a strip 50 wide, centred at -100 + 25 = -75. Round
        // filling starts at the top and goes clockwise; at three quarters the upper left is
        // missing, which moves the centre to (50, -25) / 3.
        Vec2 middle; // Of what is drawn, from the middle of the image.
    } cases[] = {
        {FillDirection::Right, 1, {0, 0}},
        {FillDirection::Right, 0.25f, {-75, 0}},
        {FillDirection::Down, 0.5f, {0, 25}},
        {FillDirection::Round, 0.25f, {50, 25}},
        {FillDirection::Round, 0.75f, {50 / 3.0f, -25 / 3.0f}},
    };
    TestGame game("Canvas: { CanvasScaler: {}, children: { Gauge: { size: [200, 100], look: flat } } }");
    for (const auto& [fill, amount, middle] : cases) {
        game.The<Image>().fill = fill;
        game.The<Image>().fillAmount = amount;
        DrawList list;
        NoGlyphs glyphs;
        Painter painter(list, glyphs);
        game.The<Canvas>().Paint(painter);

        float area = 0;
        Vec2 moment(0);
        // Adds up the triangles' areas, and their centres weighted by area, so the result does not
        // depend on how the shape is cut. The absolute value makes either winding count.
        for (size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return list.points[list.indices[i + n]].position - Vec2(640, 360); };
            const float part = std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
            area += part;
            moment += part * (corner(0) + corner(1) + corner(2)) / 3.0f;
        }
        EXPECT_NEAR(area, 200 * 100 * amount, 1);
        EXPECT_LT(glm::distance(moment / area, middle), 0.1f) << amount;
    }
}

} // namespace
