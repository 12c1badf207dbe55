#pragma once

#include "engine/scene/math.h"

struct SDL_Window;

/// A window with a current OpenGL ES 3 context. There is one at a time.
class DesktopWindow {
public:
    /// One that is off screen needs no display.
    enum class Showing { OnScreen, OffScreen };

    /// Throws an `Error` whose message is one sentence for the player.
    DesktopWindow(glm::ivec2 size, Showing showing);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    /// The size in the units that the mouse's position comes in. On a dense screen there are more pixels than that.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    bool IsMinimized() const;
    /// Shows what has been drawn.
    void Swap() const;

private:
    void Open(glm::ivec2 size, Showing showing);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
