#pragma once

#include "desktop/display.h"
#include "desktop/frame_pacer.h"
#include "desktop/window_events.h"

/// A display in a real window, which the player can see and touch, and which sets the pace of the frames.
class LiveDisplay : public Display {
public:
    /// Made before the first scene loads.
    LiveDisplay(glm::ivec2 size, Engine& engine);

    /// Waits until a frame is due, at the given rate and not while minimised, and passes on the input since the last.
    /// Returns the seconds that have gone by, or nothing when the application is to quit.
    std::optional<float> AwaitFrame(int framesPerSecond);

private:
    WindowEvents events;
    FramePacer pacer;
};
