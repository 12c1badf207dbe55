#pragma once

#include "engine/scene/component.h"

class BackgroundSound;
class Button;
class Window;

/// Starts the game from the menu, or goes back to it when a game scene is already loaded.
class PlayButton : public Component {
public:
    /// A game scene is about to be loaded from the menu.
    Event<> PlayPressedEvent;
    Event<> StartSceneChangeEvent;

    void Play();
    static std::string ChoosePlayScene();

private:
    static bool isPlaySceneLoaded();
    void Resume();

    Ref<Window> menuWindow, gameWindow;
    Ref<BackgroundSound> UISound;
    FIELDS(menuWindow, gameWindow, UISound)
    OPERATIONS(Play)
};

/// Writes the save file and its backup.
class SaveButton : public Component {
public:
    void Save();

private:
    void OnCreate() override;
    void ShowBusy(bool isBusy);

    Ref<BackgroundSound> sound;
    Ref<SceneObject> saveObj, saveProcessingObj;
    Ref<Button> myButton;
    FIELDS(sound, saveObj, saveProcessingObj)
    OPERATIONS(Save)
};

/// Stops the clock, or lets it run again.
class PauseButton : public Component {
public:
    void Pause() { Time::SetScale(Time::Scale() == 0 ? 1 : 0); }

private:
    OPERATIONS(Pause)
};

/// Saves and quits, unless the save failed and the player has yet to see that it did (`QuitGuard`).
class QuitButton : public Component {
public:
    void Quit();

private:
    Ref<BackgroundSound> sound;
    FIELDS(sound)
    OPERATIONS(Quit)
};

/// Opens the web page that its click names.
class OpenURLButton : public Component {
public:
    void OpenUrlButton(const std::string& url);

private:
    Ref<BackgroundSound> sound;
    FIELDS(sound)
    OPERATIONS(OpenUrlButton)
};
