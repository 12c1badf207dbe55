/*
 * Keeps the main camera's source on the theme of the side the player is on, and pauses it while
 * the game window is closed. Window changes and player spawns both lead to PlayMainTheme;
 * isSoundEnabled carries the window's state over to a later spawn.
 */
#include "game/ui/audio/background_music.h"

#include "engine/graphics/camera.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/windows/window.h"

REGISTER_COMPONENT(BackgroundMusic)

void BackgroundMusic::OnCreate()
{
    Managers::player->WhenLoaded(this, &BackgroundMusic::Init);
}

void BackgroundMusic::Init()
{
    isInited = true;
    // In a scene without an interface nothing can interrupt the theme.
    if (windowGame)
        windowGame->ChangeStateEvent.Subscribe(this, &BackgroundMusic::OnWindowChanged);
    // Applies the state the window already has, without waiting for its next change.
    OnWindowChanged(!windowGame || windowGame->IsOpened());
    Managers::player->PlayerSpawnEvent.Subscribe(this, &BackgroundMusic::OnPlayerSpawned);
}

void BackgroundMusic::OnWindowChanged(bool opened)
{
    isSoundEnabled = opened;
    if (opened)
        PlayMainTheme();
    else if (audioSource)
        audioSource->Pause();
}

void BackgroundMusic::OnPlayerSpawned()
{
    if (const Camera* camera = Camera::Main()) {
        // Looked up again at each spawn, as the main camera may have changed.
        audioSource = camera->GetComponent<SoundSource>();
        if (!audioSource)
            Log::Error("Nullref: audioSource");
        else if (isSoundEnabled)
            PlayMainTheme();
    }
}

void BackgroundMusic::PlayMainTheme()
{
    if (!audioSource)
        return;
    const AudioClipVolume& theme = Managers::player->IsPlayerInForest() ? forestSummerClip : houseClip;
    // A side without a clip keeps whatever the source holds, and its volume with it.
    if (theme.clip && theme.clip != audioSource->Clip()) {
        audioSource->volume = theme.volume;
        audioSource->SetClip(theme.clip);
    }
    if (!audioSource->IsPlaying())
        audioSource->Play();
}
