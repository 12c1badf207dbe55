#pragma once

#include "game/ui/tutorial/iuc_panel.h"
#include "game/ui/windows/window.h"

class PlayButton;

/// Covers a change of scene with the next piece of advice, which stays until the player has read it.
class LoadingPanel : public Component, public IInitializableUI {
public:
    void OnInitializeUI() override;
    void OnSceneLoadStart();
    void OnSceneLoaded();

private:
    void OnStart() override { OnSceneLoaded(); }
    void ShowAdvice(const InfoUnitChain& advice);
    const InfoUnitChain& TakeAdvice() const;

    Ref<PlayButton> playButton;
    Ref<Window> gameWindow;
    Ref<IUCPanel> iucPanel;
    Ref<SceneObject> closeIUCButton, backButton, nextButton, closeLoadingButton, loadingObj;
    std::vector<InfoUnitChain> IUCs;
    FIELDS(playButton, gameWindow, iucPanel, closeIUCButton, backButton, nextButton, closeLoadingButton, loadingObj,
           IUCs)
};
