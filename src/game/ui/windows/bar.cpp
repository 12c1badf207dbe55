/*
 * Moves a bar's fill to a value at once or over physics steps. The slow setters check for a bar
 * that is already full, then for missing parts, stop the earlier move and start a routine on the
 * main image. One routine moves that image alone; the other also uses the background image to show
 * the difference. The alarm animation is driven separately, by comparing a value with a threshold.
 */
#include "game/ui/windows/bar.h"

#include "engine/system/log.h"

#include <algorithm>

namespace Oskren {
namespace {

void LogMissing(const std::string& what)
{
    Log::Error("UI_Bar error: nullPointerException (" + what + ")");
}

/// Never quite none, so that a move without a duration divides by something, and one below none still ends.
float StepsIn(float seconds)
{
    // With a step of 0.02 seconds, half a second makes 25 steps.
    return std::max(seconds / Time::stepLength, 0.001f);
}

// Takes its arguments by value because a coroutine goes on after the call has returned, when
// references to the caller's objects could dangle.
Routine Move(Ref<Image> fill, float value, UI_Bar::EndAction endAction, float steps)
{
    // Going from 0.2 to 0.7 in 10 steps adds 0.05 a step, and a fall gives a negative increment.
    const float increment = (value - fill->fillAmount) / steps;
    // A move shorter than a step is made at once, rather than leaping past the value for a step.
    const int count = steps < 1 ? 0 : static_cast<int>(steps) + 1;
    for (int step = 0; step < count; ++step) {
        fill->fillAmount = Clamp01(fill->fillAmount + increment);
        co_await NextStep();
    }
    // Added increments do not land exactly on the value, so it is set outright; EndsAlreadyFull
    // relies on a full bar being exactly 1.
    fill->fillAmount = Clamp01(value);
    if (endAction)
        endAction();
}

/// One image jumps to the value and the other follows it.
Routine MoveWithBackground(Ref<Image> fill, Ref<Image> background, float value, UI_Bar::EndAction endAction,
                           float steps)
{
    const float start = fill->fillAmount;
    const float increment = (value - start) / steps;
    const bool isRise = start < value;
    // On a rise from 0.3 to 0.8 the background jumps to 0.8 and the fill climbs after it. On a
    // fall the fill drops at once and the background shrinks down to it.
    const Ref<Image> leader = isRise ? background : fill;
    const Ref<Image> follower = isRise ? fill : background;
    leader->fillAmount = Clamp01(value);
    follower->fillAmount = start;
    for (;;) {
        const float next = follower->fillAmount + increment;
        const bool isShortOfLeader = isRise ? next <= leader->fillAmount : next >= leader->fillAmount;
        // An increment of zero, or one too small to change the float, would never reach the
        // leader, so the loop ends there too.
        if (!isShortOfLeader || next == follower->fillAmount)
            break;
        follower->fillAmount = next;
        co_await NextStep();
    }
    follower->fillAmount = leader->fillAmount;
    background->SetEnabled(false);
    if (endAction)
        endAction();
}

} // namespace

bool UI_Bar::IsEnabled() const
{
    if (!MainBarObject)
        LogMissing("MainBarObject");
    return MainBarObject && MainBarObject->IsActiveSelf();
}

void UI_Bar::SetEnabled(bool value)
{
    if (!MainBarObject)
        return LogMissing("MainBarObject");
    MainBarObject->SetActive(value);
}

float UI_Bar::CurValue() const
{
    return mainFillImage ? mainFillImage->fillAmount : 0;
}

void UI_Bar::SetValueInstant(float value)
{
    if (mainFillImage)
        mainFillImage->fillAmount = Clamp01(value);
    // Empties the background so that no remainder of an earlier move shows behind the new value.
    if (animFillImage)
        animFillImage->fillAmount = 0;
}

void UI_Bar::SetValueSlowly(float value, EndAction endAction, float speed)
{
    if (EndsAlreadyFull(value, endAction))
        return;
    if (!MainBarObject || !mainFillImage)
        return LogMissing("SetValueSlowly");
    // A background move that is cut short would leave its image partly filled, and the plain move
    // never touches that image.
    if (smootherCor && animFillImage)
        animFillImage->fillAmount = 0;
    // The old move must end first, or two routines would write to the same fill.
    smootherCor.Stop();
    if (!MainBarObject->IsActive())
        return SetValueInstant(value);
    smootherCor = mainFillImage->StartRoutine(Move(mainFillImage, value, std::move(endAction), StepsIn(speed)));
}

void UI_Bar::SetValueSlowlyBackground(float value, EndAction endAction, float speed)
{
    if (EndsAlreadyFull(value, endAction))
        return;
    if (!MainBarObject || !mainFillImage || !animFillImage)
        return LogMissing("SetValueSlowlyBackground");
    animFillImage->SetEnabled(true);
    smootherCor.Stop();
    if (!MainBarObject->IsActive())
        return SetValueInstant(value);
    smootherCor = mainFillImage->StartRoutine(
        MoveWithBackground(mainFillImage, animFillImage, value, std::move(endAction), StepsIn(speed)));
}

// Slow moves run on the main image, so stopping its routines ends them, along with anything else
// started there.
void UI_Bar::BreakAllActions()
{
    if (mainFillImage)
        mainFillImage->StopAllRoutines();
    if (alarmAnimation && alarmAnimation->IsPlaying())
        alarmAnimation->Stop();
}

void UI_Bar::UpdateAlarmAnimation(float curValue, float resetTimeValue)
{
    if (!alarmAnimation)
        return LogMissing("UpdateAlarmAnimation");
    // Both comparisons are strict, so a value equal to the threshold raises no alarm: with 900 and
    // alarmWhenLess off, 901 does and 900 does not.
    if (alarmWhenLess ? curValue < alarmValue : curValue > alarmValue) {
        // Checked first so that repeated updates do not start a running alarm again.
        if (!alarmAnimation->IsPlaying())
            alarmAnimation->Play();
        return;
    }
    if (alarmAnimation->IsPlaying())
        alarmAnimation->Stop();
    alarmAnimation->Sample(resetTimeValue);
}

// Runs the end action itself, so callers just return on true. Only a full bar is handled this way;
// a move from 0.5 to 0.5 still goes through a routine. Without a main image CurValue gives 0, and
// the caller goes on to log what is missing.
bool UI_Bar::EndsAlreadyFull(float value, const EndAction& endAction) const
{
    if (value != 1 || CurValue() != 1)
        return false;
    if (endAction)
        endAction();
    return true;
}

} // namespace Oskren
