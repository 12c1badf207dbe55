/*
 * Hides the arrows at the start and shows them when the player comes into the forest burrow from
 * outside, until the count in the service manager reaches its limit.
 */
#include "game/world/burrow/help_arrows.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"

REGISTER_COMPONENT(HoleHelpArrows)

void HoleHelpArrows::OnStart()
{
    Object().SetActive(false);
    Managers::player->BindToPlayer(this, [this](SceneObject& player) {
        player.GetComponent<PlayerTeleporter>()->ChangeLocationEvent.Subscribe(this, &HoleHelpArrows::OnChangeLocation);
    });
}

void HoleHelpArrows::OnChangeLocation(LocationType previous, LocationType next)
{
    ServiceManager& service = *Managers::service;
    const bool isOwed = service.curForestHoleArrowsCount < service.maxForestHoleArrowsCount;
    // A move between two places within the mask fits neither branch: the arrows stay as they are
    // and no visit is counted.
    if (!HasAny(next, forestHoleMask)) {
        Object().SetActive(false);
    } else if (!HasAny(previous, forestHoleMask) && isOwed) {
        Object().SetActive(true);
        ++service.curForestHoleArrowsCount;
    }
}
