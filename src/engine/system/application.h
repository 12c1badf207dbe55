#pragma once

#include "engine/scene/event.h"

#include <array>
#include <string>
#include <string_view>

/// What the game and the platform around it tell each other.
struct Application {
    static Application& Get();

    /// Asks the platform to end the game after this frame.
    static void Quit() { Get().isQuitting = true; }
    /// The player closed the window, or the system asked the game to end. It quits unless a handler of `CloseEvent`
    /// keeps it open.
    static void Close();
    static void OpenUrl(const std::string& url) { Get().OpenUrlEvent.Raise(url); }

    bool isQuitting = false;
    int targetFrameRate = 60;
    /// The device's language as two lower-case letters.
    std::string systemLanguage = "en";
    /// The distribution channel of a build that no host application runs, as on the desktop. Empty where the host
    /// names it.
    std::string channel;
    /// The channels whose editions the game tells apart.
    static constexpr std::array<std::string_view, 8> channels{"overseas", "none", "qzedu", "dorsan",
                                                              "kelt",     "rumb", "qz",    "qziaa"};
    Event<const std::string&> OpenUrlEvent;
    /// A handler sets its argument to keep the game open, as when the player must first learn that it cannot save.
    Event<bool&> CloseEvent;
};
