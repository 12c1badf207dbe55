/*
 * Opens and closes windows, telling their children and listeners, and remembers which window to go
 * back to.
 */
#include "game/ui/windows/window.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"

REGISTER_COMPONENT(Window)

void Window::OnCreate()
{
    children = GetComponentsInChildren<IWindowChild>(Inactive::Include);
}

void Window::Open(Window* returnTo)
{
    // Null keeps the window remembered earlier.
    if (returnTo)
        callbackWindow = returnTo;
    Object().SetActive(true);
    ChangeChildrenState(true);
    isOpened = true;
    // Closing does not restore the time scale; the next window to open sets it.
    Time::SetScale(PauseTimeWhileOpen ? 0 : 1);
    ChangeStateEvent.Raise(true);
}

void Window::BackClose(bool openCallbackWindow)
{
    ChangeChildrenState(false);
    Object().SetActive(false);
    isOpened = false;
    if (openCallbackWindow && callbackWindow) {
        callbackWindow->Open();
        callbackWindow = nullptr;
    } else if (openCallbackWindow) {
        Log::Error("Null ref: Window(" + Object().Name() + "): callbackWindow ");
    }
    // Raised last, so listeners hear of the reopened window before this one's closing.
    ChangeStateEvent.Raise(false);
}

void Window::ChangeChildrenState(bool enabled)
{
    for (const Ref<IWindowChild>& child : children)
        if (child)
            child->WindowChangeState(enabled);
}
