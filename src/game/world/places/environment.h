/*
 * Keeps two sets of ambient colours and two lists of item materials as scene data, one for the
 * burrow and one for outside. Which side a location is on follows from `notHoleMask` alone.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "game/player/location_type.h"
#include "game/world/item_type.h"

class GOVisibilityTrigger;
class Item;
class Material;
class Sky;

/// Switches the sky, the fog, the ambient light and the carried item's material between outside and the burrow.
class TeleportEnviromentSetting : public Component {
public:
    struct ItemMaterial {
        ItemType type = ItemType::None;
        Asset<Material> mat;
        FIELDS(type, mat)
    };

    virtual void OnPlayerTeleportHole(bool isPlayerInHole);

private:
    void OnCreate() override;
    void OnPlayerSpawned(SceneObject& player);
    void OnChangeLocation(LocationType previous, LocationType next);
    // A location with several flags is outside as soon as one of them is in the mask. With an
    // empty mask, every location would count as the burrow.
    bool IsInHole(LocationType location) const { return !HasAny(location, notHoleMask); }
    void SetItemInside(Item& item);
    void SetItemOutside(Item& item);

    Asset<Sky> skyBoxMat;
    Color holeSkyColor;
    Color holeEquatorColor;
    Color holeGroundColor;
    Color forestSkyColor;
    Color forestEquatorColor;
    Color forestGroundColor;
    std::vector<Ref<GOVisibilityTrigger>> tpInTriggers;
    LocationType notHoleMask = Locations::outside;
    std::vector<ItemMaterial> itemInsideMaterials;
    std::vector<ItemMaterial> itemOutsideMaterials;
    // Left out of `FIELDS`, so scene data does not fill it.
    Ref<SceneObject> playerGO;

    FIELDS(skyBoxMat, holeSkyColor, holeEquatorColor, holeGroundColor, forestSkyColor, forestEquatorColor,
           forestGroundColor, tpInTriggers, notHoleMask, itemInsideMaterials, itemOutsideMaterials)
};
