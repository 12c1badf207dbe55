#pragma once

#include "engine/scene/ref.h"

#include <string>

class DesktopWindow;
class Engine;
union SDL_Event;

/// Tells the engine what happens at the window, and opens the addresses that the game asks for.
class WindowEvents : public Tracked {
public:
    /// Made before the first scene loads, which asks for the screen's size and the system's language.
    WindowEvents(const DesktopWindow& window, Engine& engine);

    /// Passes on everything since the last call. Closing the window, or a request to terminate, quits the application.
    void Pump();
    /// While the window is minimised the game gets no frames.
    bool IsPaused() const { return isPaused; }

private:
    void PassOn(const SDL_Event& event);
    void SetPaused(bool paused);

    const DesktopWindow& window;
    Engine& engine;
    bool isPaused = false;
};

/// Whether a keyboard can report a key of exactly this name.
bool IsKeyName(const std::string& name);
