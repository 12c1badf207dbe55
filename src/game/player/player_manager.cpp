/*
 * Keeps the player's state between scenes. Init listens for the player object, fills the table of
 * explored areas and then loads the saved keys; IsSound tells whether the value under a key is
 * acceptable, and OnLoaded completes the level record. The spawn and destroy handlers keep
 * playerGO in step with the present object.
 */
#include "game/player/player_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/messenger.h"

#include <algorithm>
#include <bit>

REGISTER_COMPONENT(PlayerManager)

void PlayerManager::Init()
{
    Messenger<SceneObject&>::AddListener(Oskren::GameEvent::PLAYER_SPAWNED, this, &PlayerManager::OnPlayerSpawned);
    Messenger<SceneObject&>::AddListener(Oskren::GameEvent::PLAYER_DESTROY, this, &PlayerManager::OnPlayerDestroyed);

    exploredAreas.clear();
    // Each area needs an entry, because IsSound demands a full table and AreExplored looks only at
    // entries that exist.
    for (const ExploreAreaId area : EnumValues<ExploreAreaId>())
        exploredAreas[area] = false;

    Load("PlayerManager",
         {"levelingData", "curLocation", "visitedLocations", "curHealthPercent", "curSatietyPercent",
          "curCheerfulPercent", "curHeatPercent", "exploredAreas", "curLoadingAdvice"});
}

void PlayerManager::SetCurLocation(LocationType location)
{
    curLocation = location;
    visitedLocations |= location;
}

bool PlayerManager::IsSound(std::string_view key) const
{
    if (key == "levelingData")
        return levelingData.IsSound();
    // A location must be exactly one flag; 0 and combined flags are refused.
    if (key == "curLocation")
        return std::has_single_bit(static_cast<unsigned>(curLocation));
    if (key == "exploredAreas") {
        const auto areas = EnumValues<ExploreAreaId>();
        // Equal size with each area present also rules out extra keys.
        return exploredAreas.size() == areas.size()
            && std::ranges::all_of(areas, [&](ExploreAreaId area) { return exploredAreas.contains(area); });
    }
    if (key == "curLoadingAdvice")
        return curLoadingAdvice >= 0;
    return IsFractionSound(key,
                           {{"curHealthPercent", curHealthPercent},
                            {"curSatietyPercent", curSatietyPercent},
                            {"curCheerfulPercent", curCheerfulPercent},
                            {"curHeatPercent", curHeatPercent}});
}

void PlayerManager::OnLoaded(bool success)
{
    // A save whose level record was refused is left with the new game's, which has no requirement yet.
    if (!success || levelingData.maxExp <= 0)
        levelingData.InitMaxExp();
}

void PlayerManager::OnPlayerSpawned(SceneObject& player)
{
    // Set before the event, so that handlers can already use PlayerPart; on destruction it is
    // cleared after the event for the same reason.
    playerGO = player;
    PlayerSpawnEvent.Raise(player);
}

void PlayerManager::OnPlayerDestroyed(SceneObject& player)
{
    PlayerDestroyEvent.Raise(player);
    playerGO = nullptr;
}

bool PlayerManager::AreExplored(ExploreAreaId areas) const
{
    // Entries outside the requested areas pass. If only ForestArea1 is explored, asking for it
    // alone succeeds, and asking for it with ForestArea2 fails.
    return std::ranges::all_of(exploredAreas,
                               [&](const auto& entry) { return entry.second || !HasAny(entry.first, areas); });
}
