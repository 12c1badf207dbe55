/*
 * Holds at most one current playback and steers it by setting its state. One-shots are begun and
 * let go, so `Pause` and `Stop` never reach them.
 */
#include "engine/sound/sound_source.h"

#include "engine/scene/reflection.h"
#include "engine/sound/playback.h"

REGISTER_COMPONENT(SoundSource)

void SoundSource::Play()
{
    if (playback && playback->state == Playback::State::Paused) {
        playback->state = Playback::State::Playing;
        return;
    }
    // Whatever is not paused starts afresh, so a second `Play` cuts the first short.
    Stop();
    if (clip && IsLive())
        playback = Playbacks::Begin({.clip = clip, .source = this, .loop = loop});
}

void SoundSource::Pause()
{
    if (IsPlaying())
        playback->state = Playback::State::Paused;
}

void SoundSource::Stop()
{
    // A playback that ran to its end stays Finished.
    if (playback && !playback->IsOver())
        playback->state = Playback::State::Stopped;
    playback.reset();
}

bool SoundSource::IsPlaying() const
{
    return playback && playback->state == Playback::State::Playing;
}

void SoundSource::SetClip(Asset<SoundClip> value)
{
    // Setting the same clip again leaves it playing.
    if (value == clip)
        return;
    Stop();
    clip = value;
}

void SoundSource::PlayOneShot(const Asset<SoundClip>& shot, float shotVolume, float shotPitch)
{
    if (shot)
        Playbacks::Begin({.clip = shot, .source = this, .ownVolume = shotVolume, .ownPitch = shotPitch});
}

void SoundSource::OnEnable()
{
    if (playOnStart)
        Play();
}
