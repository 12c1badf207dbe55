/*
 * Names the settings to load and, for a given key, hands the five fractional values to a common
 * check.
 */
#include "game/core/settings/settings_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/settings/language_setting.h"
#include "game/core/settings/setting_components.h"

#include <algorithm>

REGISTER_COMPONENT(SettingsManager)

void SettingsManager::Init()
{
    Load("SettingsManager",
         {"isLanguageDetected", "curLanguage", "curUISize", "curVolume", "curGrass", "curJoystickType", "curMaxFps",
          "curMusic"});
}

bool SettingsManager::IsSound(std::string_view key) const
{
    // A new slider belongs both here and in the load list above; the language, the joystick type
    // and the flag are no fractions and stay out.
    return IsFractionSound(key,
                           {{"curUISize", curUISize},
                            {"curVolume", curVolume},
                            {"curGrass", curGrass},
                            {"curMaxFps", curMaxFps},
                            {"curMusic", curMusic}});
}
