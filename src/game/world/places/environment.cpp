/*
 * Changes the sky, fog, ambient light and the material of a carried item when the mouse enters or
 * leaves a burrow. The state is set once when the player is bound, and `ChangeLocationEvent`
 * drives it from then on. An item given its inside material is watched through `DestroyEvent`, so
 * that being used up restores its outside one.
 */
#include "game/world/places/environment.h"

#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model_renderer.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/world/by_type.h"
#include "game/world/items/item.h"
#include "game/world/places/visibility.h"

REGISTER_COMPONENT(TeleportEnviromentSetting)

void TeleportEnviromentSetting::OnCreate()
{
    Managers::player->BindToPlayer(this, &TeleportEnviromentSetting::OnPlayerSpawned);
}

void TeleportEnviromentSetting::OnPlayerSpawned(SceneObject& player)
{
    playerGO = player;
    if (const Ref<PlayerTeleporter> teleporter = player.GetComponent<PlayerTeleporter>())
        teleporter->ChangeLocationEvent.Subscribe(this, &TeleportEnviromentSetting::OnChangeLocation);
    else
        Log::Error("Null ref: HoleTeleportSetting");
    // The event reports only later moves, so the look for the current location is set here.
    OnPlayerTeleportHole(IsInHole(Managers::player->CurLocation()));
}

void TeleportEnviromentSetting::OnChangeLocation(LocationType previous, LocationType next)
{
    // A move that stays on one side, such as from forest to house, needs no switch.
    if (IsInHole(previous) != IsInHole(next))
        OnPlayerTeleportHole(IsInHole(next));
}

void TeleportEnviromentSetting::OnPlayerTeleportHole(bool isPlayerInHole)
{
    // Without a current `Lighting`, the triggers and the carried item are still handled.
    if (Lighting* lighting = Lighting::Current()) {
        lighting->sky = isPlayerInHole ? Asset<Sky>() : skyBoxMat;
        lighting->fog = !isPlayerInHole;
        lighting->ambientSky = isPlayerInHole ? holeSkyColor : forestSkyColor;
        lighting->ambientEquator = isPlayerInHole ? holeEquatorColor : forestEquatorColor;
        lighting->ambientGround = isPlayerInHole ? holeGroundColor : forestGroundColor;
    }
    if (isPlayerInHole)
        GOVisibilityTrigger::OnEnter(tpInTriggers);

    // `Item::Pick` puts the item under a slot, so a carried one is found among the children of the
    // mouse.
    const Ref<Item> pickedItem = playerGO->GetComponentInChildren<Item>();
    if (pickedItem && isPlayerInHole)
        SetItemInside(*pickedItem);
    else if (pickedItem)
        SetItemOutside(*pickedItem);
}

void TeleportEnviromentSetting::SetItemInside(Item& item)
{
    // A kind without a record keeps its material and is not subscribed.
    if (const ItemMaterial* record = FindByType(itemInsideMaterials, item.Type())) {
        item.Rend().SetMaterial(record->mat);
        // An item that is used up in the burrow must return to its pool as it looks outside.
        item.DestroyEvent.Subscribe(this, &TeleportEnviromentSetting::SetItemOutside);
    }
}

void TeleportEnviromentSetting::SetItemOutside(Item& item)
{
    if (const ItemMaterial* record = FindByType(itemOutsideMaterials, item.Type()))
        item.Rend().SetMaterial(record->mat);
    // Reached by a direct call or by the event itself; either way the tie ends here, so an item
    // reused from its pool does not call this component again.
    item.DestroyEvent.Unsubscribe(this);
}
