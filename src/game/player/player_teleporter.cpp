/*
 * Remembers the teleport and the scene-change trigger that the player stands in, and acts on them
 * when asked. Both ways of teleporting set the pose, raise TeleportEvent and end in ChangeLoc,
 * which stores the location before telling listeners, quests and achievements. A scene change
 * stores the location itself and raises ChangeSceneEvent instead.
 */
#include "game/player/player_teleporter.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/places/teleport.h"
#include "game/world/season_manager.h"

REGISTER_COMPONENT(PlayerTeleporter)

namespace {

void ReportLocationChange()
{
    Oskren::Input::FireQuestEvent(QuestEventType::ChangeLocation);
    Oskren::Input::FireAchievementEvent(AchievementType::ChangeLocation);
}

} // namespace

bool PlayerTeleporter::TryTeleport()
{
    if (!CanTeleport())
        return false;
    Teleporting();
    return true;
}

void PlayerTeleporter::Teleporting(Teleport* tp)
{
    // With no teleport, nothing moves and no event is raised.
    if (!tp)
        return;
    tp->OnPreTeleport();
    Object().SetPose(tp->teleportOut->Position(), tp->teleportOut->Rotation());
    tp->OnPreTeleport();
    TeleportEvent.Raise();
    ChangeLoc(tp->TeleportOutLocation());
}

void PlayerTeleporter::Teleporting(LocationType nextLoc, Vec3 nextPos, Quat nextRot)
{
    Object().SetPose(nextPos, nextRot);
    TeleportEvent.Raise();
    ChangeLoc(nextLoc);
}

void PlayerTeleporter::ChangeLoc(LocationType nextLoc)
{
    const LocationType previous = Managers::player->CurLocation();
    Managers::player->SetCurLocation(nextLoc);
    ChangeLocationEvent.Raise(previous, nextLoc);
    ReportLocationChange();
}

bool PlayerTeleporter::TryChangeScene()
{
    if (!CanChangeScene())
        return false;
    PlayerManager& player = *Managers::player;
    const LocationType previous = player.CurLocation();
    // Worked out before SetCurLocation, because IsPlayerInForest reads the stored location. Any
    // place on the forest side leads to House_Lobby, and any other to Forest.
    const LocationType next = player.IsPlayerInForest() ? LocationType::House_Lobby : LocationType::Forest;
    player.SetCurLocation(next);
    // PlayerSpawner marks the transition on this event, before loading starts, so the next spawner
    // uses its transition place.
    ChangeSceneEvent.Raise(previous, next);
    ReportLocationChange();

    player.OnSceneChange();
    Scenes::LoadInBackground(Managers::season->SceneOf(next));
    // Forgetting the trigger makes a repeated call return false while the scene loads, unless a
    // trigger is entered again.
    nearSCTrigger = nullptr;
    NearSceneChangeEvent.Raise();
    return true;
}

void PlayerTeleporter::OnTriggerEnter(Collider& other)
{
    if (other.Object().GetLayer() != teleportLayer)
        return;
    // One collider may carry several of these parts, so each is looked up on its own.
    if (const auto teleport = other.GetComponent<Teleport>()) {
        nearTP = teleport;
        NearTeleportEvent.Raise(teleport);
    }
    if (const auto trigger = other.GetComponent<SceneChangeTrigger>()) {
        nearSCTrigger = trigger;
        NearSceneChangeEvent.Raise();
    }
    if (const auto trigger = other.GetComponent<LocationTrigger>())
        ChangeLoc(trigger->Location());
}

void PlayerTeleporter::OnTriggerExit(Collider& other)
{
    if (other.Object().GetLayer() != teleportLayer)
        return;
    // Where two teleports overlap, leaving the first after entering the second keeps the second.
    // The null test stops a collider without a Teleport from matching an empty nearTP.
    if (nearTP && other.GetComponent<Teleport>() == nearTP) {
        nearTP = nullptr;
        NearTeleportEvent.Raise(nullptr);
    }
    if (other.GetComponent<SceneChangeTrigger>()) {
        nearSCTrigger = nullptr;
        NearSceneChangeEvent.Raise();
    }
}
