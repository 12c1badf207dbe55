#pragma once

#include "game/ui/windows/window.h"

class Animator;
class BackgroundSound;
class Button;
class Image;
class IQuest;
class QuestPanel;
class QuestSpawner;

/// Opens and closes the quest panel, and blinks until a new quest has been looked at.
class QuestPanelOpenButton : public Component, public IInitializableUI {
public:
    /// True when the panel has opened.
    Event<bool> PanelChangeStateEvent;

    void OnInitializeUI() override;
    void ChangePanelState();
    void ChangeButtonState(bool enabled);
    void ButtonBlink(bool enabled);

    bool isOpened = false;

private:
    FIELDS(UISound, fakeButton, animator, questPanel, questSpawner, signalImage, isOpened)
    OPERATIONS(ChangePanelState)

    void OnStartQuest(IQuest& quest);
    void OnQuestCancel();
    void OnQuestComplete();

    Ref<BackgroundSound> UISound;
    Ref<Button> myButton;
    /// A second button that does the same.
    Ref<Button> fakeButton;
    Ref<Animator> animator;
    Ref<QuestPanel> questPanel;
    Ref<QuestSpawner> questSpawner;
    Ref<Image> signalImage;
};
