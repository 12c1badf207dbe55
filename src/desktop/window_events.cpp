/*
 * Hands SDL's events to the engine as key presses and touches, with the left mouse button acting
 * as one more finger. `Pump` empties the event queue, then brings the screen size and the paused
 * state up to date. It also supplies the system language and opens web addresses when the
 * application asks.
 */
#include "desktop/window_events.h"

#include "desktop/desktop_window.h"
#include "engine/engine.h"
#include "engine/system/application.h"
#include "engine/system/input.h"
#include "engine/system/log.h"

#include <SDL.h>

#include <utility>

namespace {

std::string SystemLanguage()
{
    // The first entry is the most preferred. The array belongs to the caller, and the language is
    // copied out before it is freed.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

void OpenInBrowser(const std::string& url)
{
    // The system would just as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warning("Not a web address: " + url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

/// From shares of the window, counted from its top left, to the screen's pixels.
Vec2 OnScreen(float x, float y)
{
    // Height is counted from the bottom here: (0.25, 0.1) on 1000 by 500 pixels gives (250, 450).
    return Vec2(x, 1 - y) * Screen::Size();
}

} // namespace

WindowEvents::WindowEvents(const DesktopWindow& window, Engine& engine)
    : window(window)
    , engine(engine)
{
    Screen::SetSize(window.PixelSize());
    Application::Get().systemLanguage = SystemLanguage();
    Application::Get().OpenUrlEvent.Subscribe(this, [](const std::string& url) { OpenInBrowser(url); });
}

void WindowEvents::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        PassOn(event);
    Screen::SetSize(window.PixelSize());
    SetPaused(window.IsMinimized());
}

void WindowEvents::PassOn(const SDL_Event& event)
{
    // Mouse positions come in window units, which can be larger than pixels. At 400 in a window
    // 800 wide with 1600 pixels, the share is 0.5 and the result 800.
    const auto mouseAt = [size = Vec2(window.Size())](int x, int y) { return OnScreen(x / size.x, y / size.y); };
    // SDL's finger ids have 64 bits; the low 31 are kept, which fit an `int` and are never
    // negative.
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF); };
    switch (event.type) {
    case SDL_QUIT: return Application::Close();
    case SDL_KEYDOWN:
        if (!event.key.repeat)
            Keys::Press(SDL_GetScancodeName(event.key.keysym.scancode));
        return;
    case SDL_KEYUP: return Keys::Release(SDL_GetScancodeName(event.key.keysym.scancode));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Touches::Begin(Touches::mouse, mouseAt(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        // Without the button held there is no touch to move.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Touches::Move(Touches::mouse, mouseAt(event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Touches::End(Touches::mouse, mouseAt(event.button.x, event.button.y));
        return;
    case SDL_FINGERDOWN: return Touches::Begin(finger(), OnScreen(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERMOTION: return Touches::Move(finger(), OnScreen(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP: return Touches::End(finger(), OnScreen(event.tfinger.x, event.tfinger.y));
    case SDL_WINDOWEVENT:
        // Keys let go while another window has the focus are not reported here, so they would seem
        // held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            DeviceInput::ReleaseAll();
        return;
    default: return;
    }
}

void WindowEvents::SetPaused(bool paused)
{
    // `Pump` calls this every time, but the engine hears only of changes.
    if (std::exchange(isPaused, paused) != paused)
        engine.Pause(paused);
}

bool IsKeyName(const std::string& name)
{
    // A name SDL does not know comes back empty. The lookup ignores case but the comparison does
    // not, so "space" is refused and "Space" accepted.
    return name == SDL_GetScancodeName(SDL_GetScancodeFromName(name.c_str()));
}
