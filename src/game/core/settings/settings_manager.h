#pragma once

#include "game/core/save/saving_manager.h"
#include "game/core/settings/system_language.h"

class LanguageSetting;
class MusicSetting;

NAMED_ENUM(JoystickType, Fixed, Mobile)

/// Holds and saves the player's settings. Each has a component that applies it; sliders run from 0 to 1.
class SettingsManager : public SavingManager {
public:
    void Init();

    Ref<LanguageSetting> languageSetting;
    Ref<MusicSetting> musicSetting;

    bool isLanguageDetected = false;
    SystemLanguage curLanguage = SystemLanguage::Chinese;
    float curUISize = 1;
    float curVolume = 1;
    float curGrass = 0.2f;
    JoystickType curJoystickType = JoystickType::Mobile;
    float curMaxFps = 1;
    /// 1 for on, 0 for off.
    float curMusic = 1;

private:
    MORE_FIELDS(SavingManager, languageSetting, musicSetting, isLanguageDetected, curLanguage, curUISize, curVolume,
                curGrass, curJoystickType, curMaxFps, curMusic)

    bool IsSound(std::string_view key) const override;
};
