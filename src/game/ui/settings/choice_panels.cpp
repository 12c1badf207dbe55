/*
 * Applies a choice made with one of two buttons and recolours both to match. Choose hands the
 * value to its setting component, then OnChosen redraws and plays the click. ShowChoice reads the
 * value back from Managers::settings and not from the button, so the setting has to be stored
 * there by the time OnChosen runs.
 */
#include "game/ui/settings/choice_panels.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/widgets/image.h"
#include "game/core/managers.h"
#include "game/core/settings/language_setting.h"
#include "game/core/settings/setting_components.h"
#include "game/ui/audio/background_sound.h"

REGISTER_COMPONENT(JoystickTypePanel, MusicPanel, LanguagePanel)

void ChoicePanel::WindowChangeState(bool enabled)
{
    // The choice may have changed while the window was closed, so it is read again on opening.
    if (enabled)
        ShowChoice();
}

void ChoicePanel::Highlight(Image& button, bool isChosen) const
{
    button.color = isChosen ? pressedCol : unpressedCol;
}

void ChoicePanel::OnChosen()
{
    ShowChoice();
    PlayClick(backSound);
}

void JoystickTypePanel::Choose(JoystickType type)
{
    joystickSetting->ChangeJoystickType(type);
    OnChosen();
}

void JoystickTypePanel::ShowChoice()
{
    Highlight(*fixedButton, Managers::settings->curJoystickType == JoystickType::Fixed);
    Highlight(*mobileButton, Managers::settings->curJoystickType == JoystickType::Mobile);
}

void MusicPanel::Choose(float musicVolume)
{
    Managers::settings->musicSetting->ChangeMusicVolume(musicVolume);
    OnChosen();
}

void MusicPanel::ShowChoice()
{
    // Any volume other than 0 counts as on, so 0.4 lights the enabled button just as 1 does.
    Highlight(*enabledButton, Managers::settings->curMusic != 0);
    Highlight(*disabledButton, Managers::settings->curMusic == 0);
}

void LanguagePanel::OnStart()
{
    const std::string lang = Preferences::Get("lang");
    if (lang == "zh")
        RussianButton();
    else if (lang == "en")
        EnglishButton();
    Log::Info("111");
}

void LanguagePanel::Choose(SystemLanguage language)
{
    Managers::settings->languageSetting->ChangeLanguage(language);
    OnChosen();
}

void LanguagePanel::ShowChoice()
{
    // There are only two buttons, so any language other than English lights ruButton.
    const bool isEnglish = Managers::settings->curLanguage == SystemLanguage::English;
    Highlight(*ruButton, !isEnglish);
    Highlight(*engButton, isEnglish);
}
