/*
 * Activates the panel on every frame until a click records the dismissal in process-wide state,
 * which all instances of the component share.
 */
#include "game/ui/windows/info_manager.h"

#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(InfoManager)

namespace {

struct Dismissal {
    bool infoBool = false;
};
ProcessWide<Dismissal> dismissal;

} // namespace

void InfoManager::OnFrame()
{
    if (!dismissal->infoBool)
        panel->SetActive(true);
}

void InfoManager::closeClick()
{
    dismissal->infoBool = true;
    panel->SetActive(false);
}
