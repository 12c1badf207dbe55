/*
 * Checks how the bar and the fading panel move in fixed steps and when they report their end. The
 * fixture wires a bar to the images of a test scene, and countEnd adds to ends, so a test can tell
 * a missing callback from a repeated one.
 */
#include "engine/widgets/image.h"
#include "game/ui/windows/bar.h"
#include "game/ui/windows/fading_panel.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

struct Bar : testing::Test {
    Bar()
    {
        bar.MainBarObject = game.Target("Gauge");
        bar.mainFillImage = game.The<Image>("Fill");
        bar.animFillImage = game.The<Image>("Trail");
    }

    void Steps(int count)
    {
        // Each frame is a little longer than a step, so rounding cannot leave one without its
        // step. Over 26 frames the surplus is 0.026 of a step, too little for an extra one.
        for (int step = 0; step < count; ++step)
            game.GetEngine().Frame(Time::stepLength * 1.001f);
    }

    TestGame game{"Gauge: Bar"};
    Oskren::UI_Bar bar;
    int ends = 0;
    Oskren::UI_Bar::EndAction countEnd = [this] { ++ends; };
};

TEST_F(Bar, MovesInEqualStepsAndANewMoveReplacesTheOldOne)
{
    bar.SetValueInstant(0);
    bar.SetValueSlowly(1, countEnd, 0.5f);
    // Half a second is 25 steps and the call itself makes the first, so nine more give 10 / 25 =
    // 0.4.
    Steps(9);
    EXPECT_NEAR(bar.CurValue(), 0.4f, 1e-4f);

    bar.SetValueSlowly(0.2f, countEnd, 0.5f);
    Steps(25);
    EXPECT_EQ(ends, 0);
    Steps(1);
    EXPECT_EQ(bar.CurValue(), 0.2f);
    EXPECT_EQ(ends, 1);

    // A disabled bar takes the value at once and does not call back; an enabled one with no time
    // to fill does call back.
    bar.SetEnabled(false);
    bar.SetValueSlowly(0.9f, countEnd, 0.5f);
    EXPECT_EQ(bar.CurValue(), 0.9f);
    EXPECT_EQ(ends, 1);

    bar.SetEnabled(true);
    bar.SetValueSlowly(0.3f, countEnd, 0);
    EXPECT_EQ(bar.CurValue(), 0.3f);
    EXPECT_EQ(ends, 2);
}

TEST_F(Bar, TheBackgroundLeadsARiseTrailsAFallAndAlwaysEnds)
{
    // On a rise the background jumps to 0.8 while the main bar makes its first step of 0.5 / 25 to
    // 0.32; on a fall they swap roles. A negligible difference or a duration of zero or less ends
    // within the call.
    const struct {
        float from, to, seconds, mainAtFirst, backgroundAtFirst;
        bool endsAtOnce;
    } cases[] = {
        {0.3f, 0.8f, 0.5f, 0.32f, 0.8f, false}, {0.8f, 0.3f, 0.5f, 0.3f, 0.78f, false},
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, true},   {0.5f, 0.5000001f, 0.5f, 0.5f, 0.5f, true},
        {0.3f, 0.8f, 0, 0.8f, 0.8f, true},      {0.8f, 0.3f, -1, 0.3f, 0.3f, true},
    };
    for (const auto& [from, to, seconds, mainAtFirst, backgroundAtFirst, endsAtOnce] : cases) {
        SCOPED_TRACE(testing::Message() << from << " to " << to << " in " << seconds);
        ends = 0;
        bar.SetValueInstant(from);
        bar.SetValueSlowlyBackground(to, countEnd, seconds);
        EXPECT_NEAR(bar.CurValue(), mainAtFirst, 1e-4f);
        EXPECT_NEAR(bar.animFillImage->fillAmount, backgroundAtFirst, 1e-4f);
        EXPECT_EQ(ends == 1, endsAtOnce);
        Steps(26);
        EXPECT_EQ(bar.CurValue(), to);
        EXPECT_FALSE(bar.animFillImage->IsEnabled());
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Bar, FadesInWithItsPanel)
{
    Oskren::UI_Panel panel;
    panel.MainObject = bar.MainBarObject;
    panel.SetVisibleSlowly(false, 0.5f, countEnd);
    EXPECT_EQ(ends, 1);

    panel.SetVisibleSlowly(true, 0.5f, countEnd);
    Steps(9);
    EXPECT_NEAR(bar.mainFillImage->alpha, 0.4f, 1e-4f);
    EXPECT_FALSE(panel.IsVisible);
    Steps(17);
    EXPECT_EQ(bar.mainFillImage->alpha, 1);
    EXPECT_TRUE(panel.IsVisible);
    EXPECT_EQ(ends, 2);
}

} // namespace
