/*
 * Works out how loud a playback is, and from which direction, as heard from the main camera.
 */
#include "engine/sound/listener.h"

#include "engine/graphics/camera.h"
#include "engine/scene/process_state.h"
#include "engine/sound/playback.h"

namespace {

struct Ears {
    float volume = 1;
};
ProcessWide<Ears> ears;

} // namespace

float Listener::Volume()
{
    return ears->volume;
}

void Listener::SetVolume(float volume)
{
    ears->volume = Clamp01(volume);
}

Listener::Heard Listener::Hear(const Playback& playback)
{
    const float volume = playback.volume * Volume();
    const Camera* camera = Camera::Main();
    // Without a range or a camera the sound keeps its full volume and gets no direction.
    if (playback.range <= 0 || !camera)
        return {volume};
    const Vec3 offset = Inverse(camera->Object().Rotation()) * (playback.position - camera->Position());
    // Loudness falls evenly with distance: 5 away with a range of 20 leaves 0.75, and from 20 on
    // nothing.
    return {volume * Clamp01(1 - Length(offset) / playback.range), Normalized(offset)};
}
