/*
 * Waits two real seconds, shows the loading panel, waits two more and only then starts loading the
 * menu in the background.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"

/// The scene between the notice and the menu.
class LoadScene : public Component {
    FIELDS(LoadingPanel)

    void OnStart() override { StartRoutine(ShowThisPanelAni()); }

    Routine ShowThisPanelAni()
    {
        co_await RealSeconds(2);
        LoadingPanel->SetActive(true);
        co_await RealSeconds(2);
        Scenes::LoadInBackground("Menu");
    }

    Ref<SceneObject> LoadingPanel;
};
REGISTER_COMPONENT(LoadScene)
