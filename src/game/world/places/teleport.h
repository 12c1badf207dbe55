#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"

/// A doorway: a trigger that carries the place and the location it leads to.
class Teleport : public Component {
public:
    /// Raised before the mouse is moved and again after, so handlers must not mind running twice.
    Event<> PreTeleportEvent;
    Ref<SceneObject> teleportOut;

    LocationType TeleportOutLocation() const { return teleportOutLocation; }
    void OnPreTeleport() { PreTeleportEvent.Raise(); }

private:
    LocationType teleportOutLocation = LocationType::Forest;
    FIELDS(teleportOut, teleportOutLocation)
};

/// Changes the mouse's location as it walks through.
class LocationTrigger : public Component {
public:
    LocationType Location() const { return location; }

private:
    LocationType location = LocationType::Forest;
    FIELDS(location)
};

/// Marks where the mouse can set out for the other side of the world.
class SceneChangeTrigger : public Component {};
