// Icons that show themselves while something is true of the player.

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/family/family_manager.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/needs/player_eater.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/hud/player_binding.h"

/// The heart on the map's button, while the mouse could marry.
class MapHeartIcon : public PlayerBoundUI {
    void OnInitializeUI() override
    {
        Managers::player->levelingData.LvlUpEvent.Subscribe(this, &MapHeartIcon::UpdateIconState);
        PlayerBoundUI::OnInitializeUI();
        UpdateIconState();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (Ref<PlayerWifeKeeper> wifeKeeper; FindParts(playerGO, "MapHeartIcon", wifeKeeper))
            wifeKeeper->GetWifeEvent.Subscribe(this, &MapHeartIcon::UpdateIconState);
    }

    void UpdateIconState() { Object().SetActive(Managers::family->CanHaveWife()); }
};

/// A drop of water, while the mouse is thirsty.
class ThirstIcon : public PlayerBoundUI {
    void OnInitializeUI() override
    {
        PlayerBoundUI::OnInitializeUI();
        Object().SetActive(false);
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "ThirstIcon", eater))
            return;
        eater->ThirstEvent.Subscribe(this, &ThirstIcon::UpdateIconState);
        UpdateIconState();
    }

    void UpdateIconState() { Object().SetActive(eater->IsDrinkAbilityReady()); }

    Ref<PlayerEater> eater;
};

/// Points at the button that takes the mouse through a door, for the first few doors and the first in the cottage.
class TPArrow : public PlayerBoundUI {
    static bool IsHouseArrowLeft()
    {
        return Managers::service->curHouseEnterArrowCount < Managers::service->maxHouseEnterArrowCount;
    }

    static bool IsNeeded()
    {
        return Managers::service->curTPArrowCount < Managers::service->maxTPArrowCount
            || (IsHouseArrowLeft() && HasAny(Managers::player->CurLocation(), PlayerManager::houseMask));
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!IsNeeded())
            return Object().SetActive(false);
        if (const Ref<PlayerTeleporter> teleporter = playerGO.GetComponent<PlayerTeleporter>())
            teleporter->ChangeLocationEvent.Subscribe(this, &TPArrow::OnChangeLoc);
    }

    void OnChangeLoc(LocationType /*prevLoc*/, LocationType curLoc)
    {
        const bool isHouseVisited = HasAny(Managers::player->VisitedLocations(), LocationType::House);
        if (curLoc == LocationType::House && isHouseVisited && IsHouseArrowLeft())
            ++Managers::service->curHouseEnterArrowCount;
        Object().SetActive(IsNeeded());
    }
};

REGISTER_COMPONENT(MapHeartIcon, ThirstIcon, TPArrow)
