#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/managers.h"
#include "game/core/settings/setting_components.h"
#include "game/core/settings/settings_manager.h"

/// Silences the source on its object while the music is switched off. The volume is left to whoever fades it.
class MusicMute : public Component {
    void OnCreate() override
    {
        Managers::settings->musicSetting->ChangeMusicVolumeEvent.Subscribe(this, &MusicMute::FollowSetting);
        FollowSetting();
    }

    void FollowSetting() { GetComponent<SoundSource>()->mute = Managers::settings->curMusic == 0; }
};

REGISTER_COMPONENT(MusicMute)
