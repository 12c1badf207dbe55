#pragma once

#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/sound/sound_clip.h"

class SoundSource;

/// One playing of a clip. It follows the engine's real-time clock, so the game behaves alike with or without speakers.
struct Playback {
    enum class State { Playing, Paused, Finished, Stopped };

    bool IsOver() const { return state == State::Finished || state == State::Stopped; }

    Asset<SoundClip> clip;
    /// Whose volume, pitch and position it takes for as long as that source lasts.
    Ref<SoundSource> source;
    /// A one-shot's own volume and pitch, on top of the source's.
    float ownVolume = 1;
    float ownPitch = 1;
    bool loop = false;

    State state = State::Playing;
    float seconds = 0;
    float volume = 1;
    float pitch = 1;
    float range = 0;
    Vec3 position{0};
};

/// Everything that is sounding: what speakers play, and what tests listen to.
namespace Playbacks {

std::shared_ptr<Playback> Begin(Playback playback);
/// One that is over stays listed until the next frame's end, so even the shortest is seen.
const std::vector<std::shared_ptr<Playback>>& All();
/// For the end of the engine's frame.
void Advance(float realSeconds);

} // namespace Playbacks
