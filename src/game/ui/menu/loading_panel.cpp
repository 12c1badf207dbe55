#include "game/ui/menu/loading_panel.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/menu/menu_buttons.h"

REGISTER_COMPONENT(LoadingPanel)

void LoadingPanel::OnInitializeUI()
{
    Managers::player->SceneChangeStartEvent.Subscribe(this, &LoadingPanel::OnSceneLoadStart);
    playButton->PlayPressedEvent.Subscribe(this, &LoadingPanel::OnSceneLoadStart);
}

void LoadingPanel::OnSceneLoadStart()
{
    for (SceneObject* button : {backButton, nextButton, closeLoadingButton})
        button->SetActive(false);
    if (!IUCs.empty())
        iucPanel->OpenPanel(TakeAdvice());
    closeIUCButton->SetActive(false);
    loadingObj->SetActive(true);
    if (gameWindow->IsOpened())
        gameWindow->BackClose(false);
}

void LoadingPanel::OnSceneLoaded()
{
    loadingObj->SetActive(false);
    closeLoadingButton->SetActive(true);
}

const InfoUnitChain& LoadingPanel::TakeAdvice() const
{
    // The saved index may be from a version with more advice.
    int& next = Managers::player->curLoadingAdvice;
    const size_t index = next >= 0 && next < std::ssize(IUCs) ? next : 0;
    next = static_cast<int>((index + 1) % IUCs.size());
    return IUCs[index];
}
