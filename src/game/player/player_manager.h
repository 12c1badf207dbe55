#pragma once

#include "game/core/save/saving_manager.h"
#include "game/player/explore_area_id.h"
#include "game/player/leveling_data.h"
#include "game/player/location_type.h"

#include <map>

/// Everything about the player that outlives a scene, and the way to the player object of the present one.
class PlayerManager : public SavingManager {
public:
    static constexpr LocationType forestMask = Locations::forestSide;
    static constexpr LocationType houseMask = Locations::houseSide;
    static constexpr ExploreAreaId forestExploreAreaMask = ExploreAreaId::ForestArea1 | ExploreAreaId::ForestArea2
        | ExploreAreaId::ForestArea3 | ExploreAreaId::ForestArea4 | ExploreAreaId::ForestArea5;

    /// A player object has initialised all its parts.
    Event<SceneObject&> PlayerSpawnEvent;
    Event<SceneObject&> PlayerDestroyEvent;
    /// The player is about to leave for another scene.
    Event<> SceneChangeStartEvent;

    void Init();

    /// Calls the handler now if there is a player object, and again for each one that spawns while the owner lives.
    template <class Owner, class Handler>
    void BindToPlayer(Owner* owner, Handler handler)
    {
        if (playerGO)
            BindHandler<SceneObject&>(owner, handler)(*playerGO);
        PlayerSpawnEvent.Subscribe(owner, handler);
    }

    /// One part of the player object, or none while there is no player.
    template <class Part>
    Ref<Part> PlayerPart() const
    {
        return playerGO ? playerGO->GetComponent<Part>() : nullptr;
    }

    LocationType CurLocation() const { return curLocation; }
    /// For the player's teleporter, which tells everyone who cares.
    void SetCurLocation(LocationType location);
    LocationType VisitedLocations() const { return visitedLocations; }

    /// On the forest side, the burrow included.
    bool IsPlayerInForest() const { return HasAny(curLocation, forestMask); }
    bool IsForestHoleVisited() const { return HasAny(visitedLocations, Locations::forestHole); }
    bool IsHouseHoleVisited() const { return HasAny(visitedLocations, Locations::houseHole); }
    bool IsForestExplored() const { return AreExplored(forestExploreAreaMask); }
    bool IsHouseExplored() const { return AreExplored(~forestExploreAreaMask); }

    void OnSceneChange() { SceneChangeStartEvent.Raise(); }

    Ref<SceneObject> playerGO;
    /// From leaving a scene until the next one's spawner has chosen its place.
    bool isSceneTransition = false;
    LevelingData levelingData;

    // Each need is a fraction of its maximum, so a new maximum keeps the fill.
    float curHealthPercent = 1;
    float curSatietyPercent = 1;
    float curCheerfulPercent = 1;
    float curHeatPercent = 1;
    /// Seconds since the last drink.
    float drinkAbilityCooldown = 0;

    std::map<ExploreAreaId, bool> exploredAreas;
    int curLoadingAdvice = 0;

private:
    MORE_FIELDS(SavingManager, playerGO, curLocation, visitedLocations, isSceneTransition, levelingData,
                curHealthPercent, curSatietyPercent, curCheerfulPercent, curHeatPercent, drinkAbilityCooldown,
                exploredAreas, curLoadingAdvice)

    bool IsSound(std::string_view key) const override;
    void OnLoaded(bool success) override;
    void OnPlayerSpawned(SceneObject& player);
    void OnPlayerDestroyed(SceneObject& player);
    bool AreExplored(ExploreAreaId areas) const;

    LocationType curLocation = LocationType::Forest;
    LocationType visitedLocations = LocationType::Forest;
};
