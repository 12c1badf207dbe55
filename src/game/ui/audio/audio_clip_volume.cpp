/*
 * Plays clips at their own volumes, one given or one picked at random; an empty list stays silent.
 */
#include "game/ui/audio/audio_clip_volume.h"

#include "engine/scene/random.h"
#include "engine/sound/sound_source.h"

void AudioClipVolume::PlayOn(SoundSource* source) const
{
    if (source)
        source->PlayOneShot(clip, volume);
}

void PlayAnyOn(const std::vector<AudioClipVolume>& clips, SoundSource* source)
{
    if (!clips.empty())
        Random::Pick(clips).PlayOn(source);
}
