/*
 * Points at the nearest courtable mouse while the player is in the forest and the spawner has its
 * wives active. Each late frame searches if no wife is known or the base class says a search is
 * due, then CheckState points or hides. A change of wife state or of location runs CheckState at
 * once, with no new search.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "game/core/managers.h"
#include "game/family/courting/wife_spawner.h"
#include "game/family/courting/wild_wife.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/map/edge_marker.h"
#include "game/ui/map/nearest.h"

/// Marks the nearest mouse that could be courted, until she is close enough to be seen.
class PotentialWifeIcon : public EdgeMarker {
    void OnInitializeUI() override
    {
        wifeSpawner = Scenes::FindComponent<WifeSpawner>();
        if (wifeSpawner)
            wifeSpawner->ChangeWifeStateEvent.Subscribe(this, &PotentialWifeIcon::CheckState);
        EdgeMarker::OnInitializeUI();
    }

    void OnPlayerSpawned(SceneObject& player) override
    {
        playerGO = player;
        // Forgets the wife found for the last player, so that the next wanted frame searches at
        // once.
        nearestWife = nullptr;
        if (Ref<PlayerTeleporter> teleporter; FindParts(player, "PotentialWifeIcon", teleporter))
            teleporter->ChangeLocationEvent.Subscribe(this, &PotentialWifeIcon::CheckState);
    }

    void OnLateFrame() override
    {
        if (IsWanted() && (!nearestWife || IsSearchDue()))
            Search();
        CheckState();
    }

    bool IsWanted() const
    {
        // The null tests come first: the spawner is dereferenced after them, and Search relies on
        // both.
        return playerGO && wifeSpawner && wifeSpawner->isWifesActive()
            && Managers::player->CurLocation() == LocationType::Forest;
    }

    void Search()
    {
        nearestWife = NearestTo(playerGO->Position(), wifeSpawner->WildWifes());
        // The distance is as old as the search. With iconDisableDist at 10, a wife found at 12
        // stays marked until a later search measures 10 or less.
        if (nearestWife)
            curDistToWife = Distance(playerGO->Position(), nearestWife->Position());
    }

    void CheckState()
    {
        if (IsWanted() && nearestWife && curDistToWife > iconDisableDist)
            PointAt(nearestWife->Position());
        else
            Hide();
    }

    Ref<WifeSpawner> wifeSpawner;
    Ref<WildWife> nearestWife;
    float iconDisableDist = 10;
    float curDistToWife = 0;
    MORE_FIELDS(EdgeMarker, nearestWife, iconDisableDist, curDistToWife)
};

REGISTER_COMPONENT(PotentialWifeIcon)
