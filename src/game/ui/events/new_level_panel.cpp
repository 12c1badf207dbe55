/*
 * Plays a sound and shows a timed message when the player gains a level. Set-up waits for the
 * player manager to load, then hides the panel and subscribes to its levelling data.
 */
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/audio/audio_clip_volume.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/events/timed_message.h"

/// Announces each new level.
class NewLevelPanel : public TimedMessage {
    void OnInitializeUI() override { Managers::player->WhenLoaded(this, &NewLevelPanel::Init); }

    void Init()
    {
        Hide();
        Managers::player->levelingData.LvlUpEvent.Subscribe(this, &NewLevelPanel::OnShow);
    }

    void EnablePanel() override
    {
        // Played when the turn comes, not when the level is gained, so a message that had to wait
        // is heard as it appears.
        sound->PlayOneShot(lvlUpClip.clip, lvlUpClip.volume);
        TimedMessage::EnablePanel();
    }

    AudioClipVolume lvlUpClip;
    Ref<BackgroundSound> sound;
    MORE_FIELDS(TimedMessage, lvlUpClip, sound)
};
REGISTER_COMPONENT(NewLevelPanel)
