#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"

/// Tells the player that the game could not be saved. It lies over every window and counts real time, since the
/// windows that save (the pause window, sleep and death) stop the clock.
class SaveFailMessage : public Component {
    void OnCreate() override
    {
        panelObj->SetActive(false);
        Managers::loadSave->SaveFailEvent.Subscribe(this, &SaveFailMessage::Show);
    }

    void Show()
    {
        hiding.Stop();
        panelObj->SetActive(false); // so that it springs up again
        panelObj->SetActive(true);
        hiding = StartRoutine(HideAfter(panelDuration));
    }

    Routine HideAfter(float seconds)
    {
        co_await RealSeconds(seconds);
        panelObj->SetActive(false);
    }

    Ref<SceneObject> panelObj;
    float panelDuration = 5;
    FIELDS(panelObj, panelDuration)

    RoutineHandle hiding;
};
REGISTER_COMPONENT(SaveFailMessage)
