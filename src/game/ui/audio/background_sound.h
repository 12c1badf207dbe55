#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_clip.h"

class SoundSource;

/// Plays the interface's clicks and event sounds, on the source of the main camera's first child.
class BackgroundSound : public Component {
public:
    /// Does nothing when the source or the clip is missing.
    void PlayOneShot(const Asset<SoundClip>& clip, float volume);
    void PlayUIClick() { PlayOneShot(clickUISound, clickUIVolume); }

    Asset<SoundClip> clickUISound;
    float clickUIVolume = 1;

private:
    FIELDS(audioSource, clickUISound, clickUIVolume)
    OPERATIONS(PlayUIClick)

    void OnCreate() override;
    void FindSource();

    Ref<SoundSource> audioSource;
};

/// The click of a button, which stays silent when data gave it no sound player.
void PlayClick(BackgroundSound* sound);
