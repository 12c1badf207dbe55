/*
 * Reads Ratio afresh at each refresh, then sets the bar at once or moves it over moveSeconds.
 */
#include "game/ui/hud/status_bar.h"

void StatusBar::WindowChangeState(bool enabled)
{
    if (enabled)
        UpdateBarInstant();
    else
        bar.BreakAllActions();
}

void StatusBar::UpdateBarInstant()
{
    if (const std::optional<float> ratio = Ratio()) {
        // A movement still under way would carry the bar away from the value set next.
        bar.BreakAllActions();
        bar.SetValueInstant(*ratio);
        UpdateAlarm(*ratio);
    }
}

void StatusBar::MoveToRatio()
{
    if (const std::optional<float> ratio = Ratio()) {
        bar.SetValueSlowlyBackground(*ratio, {}, moveSeconds);
        UpdateAlarm(*ratio);
    }
}

void StatusBar::UpdateAlarm(float ratio)
{
    if (bar.alarmAnimation)
        bar.UpdateAlarmAnimation(ratio, 0);
}
