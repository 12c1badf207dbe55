#pragma once

#include "engine/scene/math.h"

struct Playback;

/// The player's ears, which are wherever the main camera is.
namespace Listener {

/// The master volume, from 0 to 1.
float Volume();
void SetVolume(float volume);

struct Heard {
    float volume = 1;
    /// In the camera's own space; zero for a sound that comes from nowhere.
    Vec3 direction{0};
};

Heard Hear(const Playback& playback);

} // namespace Listener
