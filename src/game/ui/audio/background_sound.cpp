/*
 * Plays interface sounds once each on a source found under the main camera. The search runs at
 * creation and again at every player spawn; with no source, sounds are dropped.
 */
#include "game/ui/audio/background_sound.h"

#include "engine/graphics/camera.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

REGISTER_COMPONENT(BackgroundSound)

void BackgroundSound::PlayOneShot(const Asset<SoundClip>& clip, float volume)
{
    if (audioSource)
        audioSource->PlayOneShot(clip, volume);
}

void BackgroundSound::OnCreate()
{
    FindSource();
    if (Managers::player)
        Managers::player->PlayerSpawnEvent.Subscribe(this, &BackgroundSound::FindSource);
}

void BackgroundSound::FindSource()
{
    const Camera* camera = Camera::Main();
    // Child(0) needs a child to exist. When the search fails, the source held before stays in use.
    if (!camera || camera->Object().ChildCount() == 0)
        return;
    if (const auto source = camera->Object().Child(0).GetComponent<SoundSource>())
        audioSource = source;
}

void PlayClick(BackgroundSound* sound)
{
    if (sound)
        sound->PlayUIClick();
}
