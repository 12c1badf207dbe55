/*
 * Paces the game's frames and pumps window events between them.
 */
#include "desktop/live_display.h"

#include "engine/system/application.h"

LiveDisplay::LiveDisplay(glm::ivec2 size, Engine& engine)
    : Display(size, DesktopWindow::Showing::OnScreen)
    , events(GetWindow(), engine)
{
}

std::optional<float> LiveDisplay::AwaitFrame(int framesPerSecond)
{
    constexpr int looksPerSecondWhilePaused = 10;
    float seconds = 0;
    // While paused the loop looks for events ten times a second without returning, and the waits
    // add up in `seconds`.
    do {
        seconds += pacer.Wait(events.IsPaused() ? looksPerSecondWhilePaused : framesPerSecond);
        events.Pump();
        if (Application::Get().isQuitting)
            return std::nullopt;
    } while (events.IsPaused());
    return seconds;
}
