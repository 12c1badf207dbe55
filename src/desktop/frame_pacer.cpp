#include "desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::Wait(int framesPerSecond)
{
    using namespace std::chrono;
    // Counting from when the last frame was due, not from when it came, keeps oversleeping from adding up.
    due = std::max(due + nanoseconds(seconds(1)) / std::max(framesPerSecond, 1), Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return duration<float>(now - std::exchange(lastFrame, now)).count();
}
