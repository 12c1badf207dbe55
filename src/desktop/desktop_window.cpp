#include "desktop/desktop_window.h"

#include "desktop/heap.h"
#include "engine/system/error.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

namespace {

/// Left to itself, SDL settles for a display that no one can see.
const char* KindsOfDisplay()
{
    // Without its folder, Wayland's library complains aloud before it gives up.
    return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

} // namespace

DesktopWindow::DesktopWindow(glm::ivec2 size, Showing showing)
{
    Heap::KeepFreed();
    try {
        Open(size, showing);
    } catch (...) {
        Close();
        throw;
    }
}

DesktopWindow::~DesktopWindow()
{
    Close();
}

void DesktopWindow::Open(glm::ivec2 size, Showing showing)
{
    const bool isOnScreen = showing == Showing::OnScreen;
    // A player may choose another kind of display through the environment.
    if (!isOnScreen || !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOnScreen ? KindsOfDisplay() : "offscreen", SDL_HINT_OVERRIDE);
    // On screen, a request to terminate comes as an event, so that the game can save first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOnScreen ? "0" : "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(fmt::format("Burrow needs {}, and finds none ({}).",
                                isOnScreen ? "a display to open its window on" : "a graphics driver", SDL_GetError()));
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The scene is drawn elsewhere and only copied here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow("Burrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw Error(fmt::format("Burrow needs OpenGL ES 3, which the graphics driver refuses ({}).", SDL_GetError()));

    SDL_SetWindowMinimumSize(window, std::min(size.x, 480), std::min(size.y, 320));
    // Nothing is typed in this game, and an input method would swallow the movement keys.
    SDL_StopTextInput();
    // A frame that is late is shown at once, where the driver allows it.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
}

void DesktopWindow::Close()
{
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 DesktopWindow::Size() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 DesktopWindow::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool DesktopWindow::IsMinimized() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void DesktopWindow::Swap() const
{
    SDL_GL_SwapWindow(window);
}
