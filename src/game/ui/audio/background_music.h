#pragma once

#include "engine/scene/component.h"
#include "game/ui/audio/audio_clip_volume.h"

class Window;

/// Plays the side's main theme on the main camera's source for as long as the game window is open.
class BackgroundMusic : public Component {
    FIELDS(windowGame, audioSource, forestSummerClip, houseClip, isSoundEnabled, isInited)

    void OnCreate() override;
    void Init();
    void OnWindowChanged(bool opened);
    void OnPlayerSpawned();
    void PlayMainTheme();

    Ref<Window> windowGame;
    Ref<SoundSource> audioSource;
    AudioClipVolume forestSummerClip;
    AudioClipVolume houseClip;
    bool isSoundEnabled = false;
    bool isInited = false;
};
