#pragma once

#include "game/ui/windows/window.h"

/// Keeps at most one of the messages below it on the screen.
class ImportantMessagesPanel : public Component, public IInitializableUI, public IWindowChild {
public:
    void OnInitializeUI() override;
    void WindowChangeState(bool enabled) override;
    void OnShowMessage(IImportantMessageUI& importantMessageUI);

private:
    void HideAll();

    std::vector<Ref<IImportantMessageUI>> importantMessageUIs;
};
