/*
 * Runs a message's panel and its timer; when the time is up the panel is hidden, but the turn
 * lasts until Hide().
 */
#include "game/ui/events/timed_message.h"

void TimedMessage::OnInitializeUI()
{
    DisablePanel();
    PlayerBoundUI::OnInitializeUI();
}

void TimedMessage::Show()
{
    EnablePanel();
    isShowing = true;
}

void TimedMessage::Hide()
{
    DisablePanel();
    isShowing = false;
}

void TimedMessage::EnablePanel()
{
    // Stops a timer still running, which would otherwise hide the new message early.
    DisablePanel();
    if (!Object().IsActive())
        return;
    panelObj->SetActive(true);
    timer = StartRoutine(Timer(panelDuration));
}

void TimedMessage::DisablePanel()
{
    timer.Stop();
    panelObj->SetActive(false);
}

Routine TimedMessage::Timer(float duration)
{
    constexpr float tick = 0.5f;
    // Whole ticks round the wait up: 3 seconds take 6 ticks, 3.2 take 7, which is 3.5 seconds.
    for (float waited = 0; waited < duration; waited += tick)
        co_await Seconds(tick);
    DisablePanel();
}
