/*
 * Stores the chosen language and announces it with one event. Outside the international edition
 * the preference "lang" is applied at creation. Once the settings are loaded, a game with no
 * detected language gets its first one, and the international edition applies its saved one again.
 * Each of these goes through ChangeLanguage, which stores the value before it raises the event, so
 * listeners read the new one.
 */
#include "game/core/settings/language_setting.h"

#include "engine/scene/reflection.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "game/core/managers.h"
#include "game/core/services/constant.h"
#include "game/core/settings/settings_manager.h"
#include "game/core/text/localization_manager.h"

REGISTER_COMPONENT(LanguageSetting)

SystemLanguage LanguageForDevice()
{
    const std::string& code = Application::Get().systemLanguage;
    return code == "ru" || code == "uk" || code == "be" ? SystemLanguage::Russian : SystemLanguage::English;
}

void LanguageSetting::OnCreate()
{
    if (!Constant::IsOverseas()) {
        const std::string code = Preferences::Get("lang");
        // "zh" maps to `Russian`, the value that stands for the Chinese text; a code other than
        // the two changes nothing.
        if (code == LocalizationManager::chinese)
            ChangeLanguage(SystemLanguage::Russian);
        else if (code == LocalizationManager::english)
            ChangeLanguage(SystemLanguage::English);
    }
    Managers::settings->WhenLoaded(this, &LanguageSetting::OnSettingsLoaded);
}

void LanguageSetting::OnSettingsLoaded()
{
    if (!IsLanguageDetected())
        DetectLanguage();
    else if (Constant::IsOverseas())
        ChangeLanguage(CurLanguage());
}

void LanguageSetting::ChangeLanguage(SystemLanguage language)
{
    Managers::settings->curLanguage = language;
    // The preference follows the choice, or the next panel to read it would undo the choice.
    if (Constant::IsOverseas()) {
        const bool isEnglish = language == SystemLanguage::English;
        // English alone is stored as "en"; each other value, `Chinese` as well as `Russian`,
        // becomes "zh".
        LocalizationManager::GetInstance().setLang(isEnglish ? LocalizationManager::english
                                                             : LocalizationManager::chinese);
    }
    ChangeLanguageEvent.Raise();
}

void LanguageSetting::DetectLanguage()
{
    Managers::settings->isLanguageDetected = true;
    ChangeLanguage(Constant::IsOverseas() ? SystemLanguage::English : LanguageForDevice());
}

SystemLanguage LanguageSetting::CurLanguage() const
{
    return Managers::settings->curLanguage;
}

bool LanguageSetting::IsLanguageDetected() const
{
    return Managers::settings->isLanguageDetected;
}
