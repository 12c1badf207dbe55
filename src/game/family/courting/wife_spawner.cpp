/*
 * Switches the wild wives on or off as a group, according to whether the player can marry now.
 * That can change with a level gained or a wife won, so both events lead to the same check.
 */
#include "game/family/courting/wife_spawner.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/family/courting/wild_wife.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"

REGISTER_COMPONENT(WifeSpawner)

void WifeSpawner::OnCreate()
{
    Managers::player->BindToPlayer(this, &WifeSpawner::OnPlayerSpawned);
    Managers::player->levelingData.LvlUpEvent.Subscribe(this, &WifeSpawner::CheckWifeNeed);
    CheckWifeNeed();
}

void WifeSpawner::OnPlayerSpawned(SceneObject& player)
{
    if (const auto wifeKeeper = player.GetComponent<PlayerWifeKeeper>())
        wifeKeeper->GetWifeEvent.Subscribe(this, &WifeSpawner::CheckWifeNeed);
    else
        Log::Error("Null ref: WifeSpawner");
}

const std::vector<Ref<WildWife>>& WifeSpawner::WildWifes()
{
    // The search runs on first use and must include inactive children, since this class switches
    // them off itself.
    if (_wildWifes.empty())
        _wildWifes = GetComponentsInChildren<WildWife>(Inactive::Include);
    return _wildWifes;
}

void WifeSpawner::CheckWifeNeed()
{
    ChangeWifesState(Managers::family->CanHaveWife());
    ChangeWifeStateEvent.Raise();
}

void WifeSpawner::ChangeWifesState(bool enabled)
{
    // `areWivesOut` starts as true, so a first check that answers false does switch them off.
    if (std::exchange(areWivesOut, enabled) == enabled)
        return;
    for (const Ref<WildWife>& wife : WildWifes())
        wife->Object().SetActive(enabled);
}
