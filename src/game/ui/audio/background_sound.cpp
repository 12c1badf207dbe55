#include "game/ui/audio/background_sound.h"

#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"

REGISTER_COMPONENT(BackgroundSound)

void BackgroundSound::PlayOneShot(const Asset<SoundClip>& clip, float volume)
{
    if (audioSource)
        audioSource->PlayOneShot(clip, volume);
}

void BackgroundSound::OnCreate()
{
    FindSource();
}

void BackgroundSound::FindSource()
{
    if (!audioSource)
        audioSource = GetComponent<SoundSource>();
}

void PlayClick(BackgroundSound* sound)
{
    if (sound)
        sound->PlayUIClick();
}
