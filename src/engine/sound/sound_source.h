#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_clip.h"

struct Playback;

/// Plays one clip that can be paused and stopped, and any number of one-shots. It plays on while game time stands.
class SoundSource : public Component {
public:
    /// Resumes a paused clip, else starts it from the beginning. Does nothing without a clip or while switched off.
    void Play();
    void Pause();
    void Stop();
    /// One-shots do not count.
    bool IsPlaying() const;

    const Asset<SoundClip>& Clip() const { return clip; }
    /// Stops the clip that it replaces.
    void SetClip(Asset<SoundClip> value);

    /// Rings to its end even if the source is switched off or destroyed, as a thing is when it is picked up.
    void PlayOneShot(const Asset<SoundClip>& shot, float shotVolume = 1, float shotPitch = 1);

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// The distance from the camera at which it can no longer be heard. At 0 it is heard everywhere alike.
    float range = 0;

private:
    FIELDS(clip, volume, pitch, loop, mute, range, playOnStart)
    OPERATIONS(Play, Pause, Stop)

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Asset<SoundClip> clip;
    /// Plays every time that it is switched on.
    bool playOnStart = false;
    std::shared_ptr<Playback> playback;
};
