/*
 * Plays a list of clips in turn, moving on whenever the source has stopped, and changes the volume
 * at once or over several frames. Each volume request takes a new number, which a running fade
 * compares with its own.
 */
#include "game/ui/audio/music_player.h"

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"

REGISTER_COMPONENT(MusicPlayer)

void MusicPlayer::SetVolume(float need_volume, float need_duration)
{
    ++volumeSettingIndex;
    if (need_duration == 0)
        Audio->volume = need_volume;
    else
        StartRoutine(SetVolumeFade(need_volume, need_duration, volumeSettingIndex));
}

void MusicPlayer::OnRead(const Node& data)
{
    // OnFrame takes the clip index modulo the list's size, so an empty list must be refused here.
    if (AudioClips.empty())
        data.Fail("a music player needs AudioClips");
}

void MusicPlayer::OnStart()
{
    Audio->volume = 0;
    Audio->SetClip(AudioClips.at(curClipIndex));
}

void MusicPlayer::OnFrame()
{
    if (Audio->IsPlaying())
        return;
    curClipIndex = (curClipIndex + 1) % static_cast<int>(AudioClips.size());
    Audio->SetClip(AudioClips[curClipIndex]);
    if (IsPitchChange)
        Audio->pitch = Random::Range(MinPitch, MaxPitch);
    Audio->Play();
}

Routine MusicPlayer::SetVolumeFade(float need_volume, float need_duration, int cur_index)
{
    // Starting from the present volume lets a new fade take over from a broken one without a jump.
    const float startVolume = Audio->volume;
    float elapsed = 0;
    while (volumeSettingIndex == cur_index && elapsed <= need_duration) {
        elapsed += Time::Delta();
        // Lands exactly on the target: in a fade of 3 seconds, an elapsed 3.01 gives need_volume
        // and the loop then ends.
        Audio->volume = elapsed < need_duration ? Lerp(startVolume, need_volume, elapsed / need_duration) : need_volume;
        co_await NextFrame();
    }
}
