#include "engine/scene/reflection.h"
#include "engine/widgets/rect.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "game/ui/windows/window.h"

/// Tells the player that the game could not be saved. It lies over every window and counts real time, since the
/// windows that save (the pause window, sleep and death) stop the clock.
class SaveFailMessage : public Component {
    void OnCreate() override
    {
        placedAt = panelObj->GetComponent<Rect>()->at;
        panelObj->SetActive(false);
        Managers::loadSave->SaveFailEvent.Subscribe(this, &SaveFailMessage::Show);
    }

    void Show()
    {
        hiding.Stop();
        // The menu keeps its buttons to the left and Reward to the right, and Quit fails there too.
        panelObj->GetComponent<Rect>()->at = asideWhile && asideWhile->IsOpened() ? asideAt : placedAt;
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
    /// While this window is open, the message stands at `asideAt` rather than where the data placed it.
    Ref<Window> asideWhile;
    Vec2 asideAt{0};
    FIELDS(panelObj, panelDuration, asideWhile, asideAt)

    Vec2 placedAt{0};

    RoutineHandle hiding;
};
REGISTER_COMPONENT(SaveFailMessage)
