#include "game/ui/windows/window_buttons.h"

#include "engine/scene/reflection.h"
#include "game/ui/audio/background_sound.h"

REGISTER_COMPONENT(WindowChangeButton, ChangeWindowButton, CloseWindowButton)

namespace {

/// Data need not name the window to close when it is the one that the button is in.
Window& WindowToClose(Window* named, const Component& button)
{
    return named ? *named : *button.GetComponentInParent<Window>();
}

} // namespace

void WindowChangeButton::ChangeWindow()
{
    PlayClick(UISound);
    windowToOpen->Open();
    WindowToClose(windowToClose, *this).BackClose(false);
}

void ChangeWindowButton::ChangeWindow()
{
    PlayClick(UISound);
    Window& leaving = WindowToClose(windowToClose, *this);
    if (!openCallbackWindow)
        windowToOpen->Open(saveCallbackWindow ? &leaving : nullptr);
    leaving.BackClose(openCallbackWindow);
}

void CloseWindowButton::CloseWindow()
{
    WindowToClose(windowToClose, *this).BackClose(openCallback);
}
