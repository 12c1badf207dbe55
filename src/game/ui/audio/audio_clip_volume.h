#pragma once

#include "engine/scene/fields.h"
#include "engine/sound/sound_clip.h"

class SoundSource;

/// A clip with the volume that it is played at.
struct AudioClipVolume {
    Asset<SoundClip> clip;
    float volume = 1;
    FIELDS(clip, volume)

    /// Plays it once. Does nothing when the source or the clip is missing.
    void PlayOn(SoundSource* source) const;
};

/// Plays one of the clips, chosen at random, if there is any.
void PlayAnyOn(const std::vector<AudioClipVolume>& clips, SoundSource* source);
