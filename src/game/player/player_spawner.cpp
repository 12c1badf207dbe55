/*
 * Creates the player once the player manager has loaded, and after a death respawns its parts and
 * teleports it to a newly chosen place. ChoosePlace prefers the transition spawn, then the inside
 * one if that side's burrow has been visited, then the outside one. The transition flag is set
 * when the teleporter announces a scene change.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/template.h"
#include "game/core/managers.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"

/// Creates a game scene's player, and brings it back to life after each death.
class PlayerSpawner : public Component {
    struct Place {
        SceneObject& marker;
        LocationType location;
    };

    // Choosing a place depends on the visited locations, which come from the save.
    void OnStart() override { Managers::player->WhenLoaded(this, &PlayerSpawner::CreatePlayer); }
    void CreatePlayer();
    void OnPlayerDead();
    Place ChoosePlace();
    bool IsHoleKnown() const;

    Asset<Template> playerPrefab;
    Ref<SceneObject> playerGO;
    Ref<PlayerTeleporter> playerTeleporter;
    Ref<SceneObject> transitionSpawn;
    LocationType transitionLoc = LocationType::Forest;
    Ref<SceneObject> outsideHouseSpawn;
    LocationType outsideLoc = LocationType::Forest;
    Ref<SceneObject> insideHouseSpawn;
    LocationType insideLoc = LocationType::ForestHole_Lobby;
    bool isDeadFromStart = false;
    FIELDS(playerPrefab, playerGO, transitionSpawn, transitionLoc, outsideHouseSpawn, outsideLoc, insideHouseSpawn,
           insideLoc)
};
REGISTER_COMPONENT(PlayerSpawner)

void PlayerSpawner::CreatePlayer()
{
    const Place place = ChoosePlace();
    playerGO = playerPrefab->Instantiate(place.marker.Position(), place.marker.Rotation());

    playerTeleporter = playerGO->GetComponent<PlayerTeleporter>();
    playerTeleporter->ChangeSceneEvent.Subscribe(this, [] { Managers::player->isSceneTransition = true; });
    playerTeleporter->ChangeLoc(place.location);

    const auto damageTaker = playerGO->GetComponent<PlayerDamageTaker>();
    damageTaker->deadEvent.Subscribe(this, &PlayerSpawner::OnPlayerDead);
    // The player may be dead on creation, before the subscription above could hear of it, so the
    // handler is called directly.
    if (damageTaker->IsDead()) {
        isDeadFromStart = true;
        OnPlayerDead();
    }
}

void PlayerSpawner::OnPlayerDead()
{
    RespawnParts(*playerGO);
    // A player that was dead from the start already stands at its chosen place, so it needs no
    // teleport. The exchange clears the flag, and later deaths do teleport.
    if (std::exchange(isDeadFromStart, false))
        return;
    // The mouse is already on its way to the next scene, whose spawner will place it.
    if (Managers::player->isSceneTransition)
        return;
    const Place place = ChoosePlace();
    playerTeleporter->Teleporting(place.location, place.marker.Position(), place.marker.Rotation());
}

PlayerSpawner::Place PlayerSpawner::ChoosePlace()
{
    // Reading the flag also clears it, so one transition decides one placement. OnPlayerDead
    // therefore tests it before calling here, leaving it for the next scene.
    if (std::exchange(Managers::player->isSceneTransition, false))
        return {*transitionSpawn, transitionLoc};
    if (IsHoleKnown())
        return {*insideHouseSpawn, insideLoc};
    return {*outsideHouseSpawn, outsideLoc};
}

bool PlayerSpawner::IsHoleKnown() const
{
    // The side of insideLoc picks which visit counts: a visited house burrow does not open a
    // forest one.
    return (HasAny(insideLoc, PlayerManager::forestMask) && Managers::player->IsForestHoleVisited())
        || (HasAny(insideLoc, PlayerManager::houseMask) && Managers::player->IsHouseHoleVisited());
}
