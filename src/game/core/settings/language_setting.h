#pragma once

#include "engine/scene/component.h"
#include "game/core/settings/system_language.h"

/// The language setting. In the international edition it starts as English and then stays as the player chose it;
/// in every other one the preference "lang" sets it at each start.
class LanguageSetting : public Component {
public:
    Event<> ChangeLanguageEvent;

    void ChangeLanguage(SystemLanguage language);
    void DetectLanguage();
    SystemLanguage CurLanguage() const;
    bool IsLanguageDetected() const;

private:
    OPERATIONS(ChangeLanguage)

    void OnCreate() override;
    void OnSettingsLoaded();
};
