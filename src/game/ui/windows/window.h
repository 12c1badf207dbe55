#pragma once

#include "engine/scene/component.h"

/// A part of a window that is told when the window opens and closes.
class IWindowChild {
public:
    virtual ~IWindowChild() = default;

    virtual void WindowChangeState(bool enabled) = 0;
};

/// A part of the interface that is set up once per scene, active or not, before any window opens.
class IInitializableUI {
public:
    virtual ~IInitializableUI() = default;

    virtual void OnInitializeUI() = 0;
};

/// A message that takes turns on the screen with the others of its `ImportantMessagesPanel`.
class IImportantMessageUI {
public:
    virtual ~IImportantMessageUI() = default;

    /// Raised with the message itself when it wants to be shown.
    Event<IImportantMessageUI&> ShowEvent;

    virtual bool IsShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// One screen of the game, which also decides whether the clock runs while it is open.
class Window : public Component {
public:
    Event<bool> ChangeStateEvent;

    bool IsOpened() const { return isOpened; }
    bool HasCallbackWindow() const { return callbackWindow != nullptr; }

    /// Without a window to return to, the one stored earlier is kept.
    void Open(Window* returnTo = nullptr);
    /// Leaves the clock as it is: only a window that opens sets it.
    void BackClose(bool openCallbackWindow);
    void ChangeChildrenState(bool enabled);

    bool PauseTimeWhileOpen = false;

private:
    void OnCreate() override;

    bool isOpened = false;
    std::vector<Ref<IWindowChild>> children;
    Ref<Window> callbackWindow;
    FIELDS(PauseTimeWhileOpen, isOpened, callbackWindow)
};
