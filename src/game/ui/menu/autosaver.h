#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"

/// Saves now and then, at moments when a short hitch goes unnoticed: as a window opens, or at a burrow's door.
class Autosaver : public Component {
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPlayerSpawned(SceneObject& player);
    void OnWindowChanged(bool isOpened);
    void OnChangeLocation(LocationType previous, LocationType next);
    void SaveIfDue();

    Ref<SceneObject> canvas;
    float autosaveInterval = 300;
    float CurAutosaveCooldown = 0;
    LocationType outsideMask = Locations::outside;
    FIELDS(canvas, autosaveInterval, CurAutosaveCooldown, outsideMask)

    bool isSaveAsked = false;
};
