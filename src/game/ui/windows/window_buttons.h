#pragma once

#include "game/ui/windows/window.h"

class BackgroundSound;

/// Swaps one window for another.
class WindowChangeButton : public Component {
public:
    void ChangeWindow();

private:
    Ref<BackgroundSound> UISound;
    Ref<Window> windowToOpen, windowToClose;
    FIELDS(UISound, windowToOpen, windowToClose)
    OPERATIONS(ChangeWindow)
};

/// Goes to a window that may remember the way back, or takes that way back.
class ChangeWindowButton : public Component {
public:
    void ChangeWindow();

private:
    Ref<BackgroundSound> UISound;
    Ref<Window> windowToOpen, windowToClose;
    bool saveCallbackWindow = false;
    bool openCallbackWindow = false;
    FIELDS(UISound, windowToOpen, windowToClose, saveCallbackWindow, openCallbackWindow)
    OPERATIONS(ChangeWindow)
};

/// Closes a window without a sound.
class CloseWindowButton : public Component {
public:
    void CloseWindow();

private:
    Ref<Window> windowToClose;
    bool openCallback = false;
    FIELDS(windowToClose, openCallback)
    OPERATIONS(CloseWindow)
};
