#include "game/core/save/quit_guard.h"

#include "engine/scene/reflection.h"
#include "engine/system/application.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"

REGISTER_COMPONENT(QuitGuard)

bool QuitGuard::MayQuit(bool saved)
{
    const double now = Time::RealNow();
    if (saved || (refusedAt && now - *refusedAt < graceSeconds))
        return true;
    refusedAt = now;
    return false;
}

void QuitGuard::OnCreate()
{
    Application::Get().CloseEvent.Subscribe(this, &QuitGuard::OnClose);
}

// Closing the window writes what pausing does, but first, so that the game can stay open if it fails.
void QuitGuard::OnClose(bool& keepOpen)
{
    Managers::loadSave->SaveMain();
    keepOpen = !MayQuit(!Managers::loadSave->LatestSaveFailed());
}
