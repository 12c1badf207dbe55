#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "game/ui/windows/window.h"

/// Tells the player, when the menu first opens, that their save could not be read and where the old file is kept.
/// Without it they would see a new game at level 1 and never learn that what they played is still there.
class UnreadableSaveNotice : public Component, public IInitializableUI {
public:
    void OnInitializeUI() override
    {
        menuWindow->ChangeStateEvent.Subscribe(this, &UnreadableSaveNotice::OnMenuChange);
    }

private:
    FIELDS(menuWindow, noticeWindow, place)

    void OnMenuChange(bool opened)
    {
        const std::string& keptAs = Managers::loadSave->KeptAside();
        if (!opened || isTold || keptAs.empty())
            return;
        isTold = true;
        place->SetText(keptAs);
        noticeWindow->Open(menuWindow.Get());
    }

    Ref<Window> menuWindow, noticeWindow;
    Ref<Text> place;
    bool isTold = false;
};
REGISTER_COMPONENT(UnreadableSaveNotice)
