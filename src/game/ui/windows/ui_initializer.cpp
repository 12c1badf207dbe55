/*
 * Initializes the interface parts, shows a preview window, and replaces it with the menu or game
 * window when the sign-in ends.
 */
#include "game/ui/windows/ui_initializer.h"

#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"
#include "game/core/services/gp_init.h"

REGISTER_COMPONENT(UIInitializer)

void UIInitializer::OnCreate()
{
    for (const Ref<IInitializableUI>& part : GetComponentsInChildren<IInitializableUI>(Inactive::Include))
        Guarded([&] { part->OnInitializeUI(); });
    previewWindow->Open();

    gpInit = Scenes::FindComponent<GPInit>();
    // Without a sign-in component, or with the sign-in already over, there is no event to wait
    // for.
    if (!gpInit || gpInit->IsAuthEnd())
        OnGPReady(gpInit && gpInit->IsAuthenticated());
    else
        gpInit->GPLoginEvent.Subscribe(this, &UIInitializer::OnGPReady);
}

void UIInitializer::OnStart()
{
    SetWindow->Object().SetActive(false);
}

void UIInitializer::OnGPReady(bool /*isLogged*/)
{
    // A later login must not open the first window again.
    if (gpInit)
        gpInit->GPLoginEvent.Unsubscribe(this);
    isGPServiceReady = true;
    ClosePreview();
}

void UIInitializer::ClosePreview()
{
    (Scenes::ActiveName() == menuScene ? menuWindow : gameWindow)->Open();
    previewWindow->BackClose(false);
}
