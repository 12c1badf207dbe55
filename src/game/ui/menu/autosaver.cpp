/*
 * Turns window openings and moves between outside and elsewhere into requests to save, at most one
 * per interval. OnFrame fills the cooldown, SaveIfDue spends it and sets a flag, and OnLateFrame
 * does the writing.
 */
#include "game/ui/menu/autosaver.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/windows/window.h"

REGISTER_COMPONENT(Autosaver)

void Autosaver::OnCreate()
{
    for (Window* window : canvas->GetComponentsInChildren<Window>(Inactive::Include))
        window->ChangeStateEvent.Subscribe(this, &Autosaver::OnWindowChanged);
    Managers::player->BindToPlayer(this, &Autosaver::OnPlayerSpawned);
}

void Autosaver::OnFrame()
{
    // Counting stops once the interval is reached, and the value waits there for the next fitting
    // moment.
    if (CurAutosaveCooldown < autosaveInterval)
        CurAutosaveCooldown += Time::Delta();
}

// A window opens in the middle of a deed. Saved then, a wedding would lack its achievement, and there is no second one.
void Autosaver::OnLateFrame()
{
    if (std::exchange(isSaveAsked, false))
        Managers::loadSave->SaveMain();
}

void Autosaver::OnPlayerSpawned(SceneObject& player)
{
    if (PlayerTeleporter* playerTP = player.GetComponent<PlayerTeleporter>()) {
        playerTP->ChangeLocationEvent.Subscribe(this, &Autosaver::OnChangeLocation);
        playerTP->ChangeSceneEvent.Subscribe(this, &Autosaver::OnChangeLocation);
    }
}

void Autosaver::OnWindowChanged(bool isOpened)
{
    if (isOpened)
        SaveIfDue();
}

void Autosaver::OnChangeLocation(LocationType previous, LocationType next)
{
    // Crossing counts in both directions. A move between two places outside compares true with
    // true and asks for nothing.
    if (HasAny(previous, outsideMask) != HasAny(next, outsideMask))
        SaveIfDue();
}

void Autosaver::SaveIfDue()
{
    if (CurAutosaveCooldown < autosaveInterval)
        return;
    // Reset at the request and not at the write, so a second event in the same frame finds 0 of
    // 300 and is refused.
    CurAutosaveCooldown = 0;
    isSaveAsked = true;
}
