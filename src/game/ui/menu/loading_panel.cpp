/*
 * Puts up the loading cover when a scene change starts and takes it down in the scene that
 * follows. The advice chosen at the start is copied into process-wide storage, and the next
 * panel's OnStart takes it from there and opens the same page again.
 */
#include "game/ui/menu/loading_panel.h"

#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/menu/menu_buttons.h"

REGISTER_COMPONENT(LoadingPanel)

namespace {

/// The interface goes with its scene, so each panel hands its page on to the next.
struct Handover {
    std::optional<InfoUnitChain> advice;
};
ProcessWide<Handover> handover;

} // namespace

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
        ShowAdvice(handover->advice.emplace(TakeAdvice()));
    loadingObj->SetActive(true);
    if (gameWindow->IsOpened())
        gameWindow->BackClose(false);
}

void LoadingPanel::OnSceneLoaded()
{
    // Emptied as it is read, so a later panel does not show it again. With nothing handed over, no
    // page opens.
    if (const std::optional<InfoUnitChain> advice = std::exchange(handover->advice, std::nullopt))
        ShowAdvice(*advice);
    loadingObj->SetActive(false);
    closeLoadingButton->SetActive(true);
}

void LoadingPanel::ShowAdvice(const InfoUnitChain& advice)
{
    iucPanel->OpenPanel(advice);
    closeIUCButton->SetActive(false);
}

// The caller must have checked that IUCs is not empty, or the modulo would divide by zero. With 5
// pieces, a saved 4 gives page 4 and stores 0, while a saved 7 gives page 0 and stores 1.
const InfoUnitChain& LoadingPanel::TakeAdvice() const
{
    // The saved index may be from a version with more advice.
    int& next = Managers::player->curLoadingAdvice;
    const size_t index = next >= 0 && next < std::ssize(IUCs) ? next : 0;
    next = static_cast<int>((index + 1) % IUCs.size());
    return IUCs[index];
}
