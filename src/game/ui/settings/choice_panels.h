/*
 * Declares a shared base for two-button settings and three panels built on it. The base decides
 * when to redraw, on opening and after a choice, and a derived panel supplies ShowChoice to say
 * which button is lit. Derived panels pass their choice to a setting and then call OnChosen.
 */
#pragma once

#include "game/core/settings/settings_manager.h"
#include "game/ui/windows/window.h"

class BackgroundSound;
class Image;
class JoystickSetting;

/// A row of the settings window with two buttons, of which the chosen one stands out.
class ChoicePanel : public Component, public IWindowChild {
public:
    void WindowChangeState(bool enabled) override;

protected:
    // Has to colour both buttons on each call, since nothing else resets the one that was chosen
    // before.
    virtual void ShowChoice() = 0;
    void Highlight(Image& button, bool isChosen) const;
    void OnChosen();

private:
    Ref<BackgroundSound> backSound;
    // The colours of the chosen button and of the other one.
    Color pressedCol, unpressedCol;
    FIELDS(backSound, pressedCol, unpressedCol)
};

class JoystickTypePanel : public ChoicePanel {
    void FixedButton() { Choose(JoystickType::Fixed); }
    void MobileButton() { Choose(JoystickType::Mobile); }
    void Choose(JoystickType type);
    void ShowChoice() override;

    Ref<JoystickSetting> joystickSetting;
    Ref<Image> fixedButton, mobileButton;
    MORE_FIELDS(ChoicePanel, joystickSetting, fixedButton, mobileButton)
    OPERATIONS(FixedButton, MobileButton)
};

class MusicPanel : public ChoicePanel {
    // The buttons know only full volume and silence, so switching music on again gives 1 and not
    // an earlier level.
    void EnabledButton() { Choose(1); }
    void DisabledButton() { Choose(0); }
    void Choose(float musicVolume);
    void ShowChoice() override;

    Ref<Image> enabledButton, disabledButton;
    MORE_FIELDS(ChoicePanel, enabledButton, disabledButton)
    OPERATIONS(EnabledButton, DisabledButton)
};

class LanguagePanel : public ChoicePanel {
    void OnStart() override;
    void RussianButton() { Choose(SystemLanguage::Russian); }
    void EnglishButton() { Choose(SystemLanguage::English); }
    void Choose(SystemLanguage language);
    void ShowChoice() override;

    Ref<Image> ruButton, engButton;
    MORE_FIELDS(ChoicePanel, ruButton, engButton)
    OPERATIONS(RussianButton, EnglishButton)
};
