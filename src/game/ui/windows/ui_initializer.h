#pragma once

#include "game/ui/windows/window.h"

class GPInit;

/// The root of a scene's interface: sets up every part, and opens the first window once the sign-in has ended.
class UIInitializer : public Component {
public:
    static constexpr const char* menuScene = "Menu";

    void OnGPReady(bool isLogged);
    void ClosePreview();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<GPInit> gpInit;
    Ref<Window> previewWindow, menuWindow, gameWindow, SetWindow;
    bool isGPServiceReady = false;
    FIELDS(previewWindow, menuWindow, gameWindow, SetWindow, isGPServiceReady)
};
