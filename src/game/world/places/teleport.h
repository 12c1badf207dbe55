#pragma once

#include "engine/graphics/gizmo.h"
#include "game/player/location_type.h"

/// A doorway: a trigger that carries the place and the location it leads to.
class Teleport : public Component, public IGizmoSource {
public:
    /// Raised before the mouse is moved and again after, so handlers must not mind running twice.
    Event<> PreTeleportEvent;
    Ref<SceneObject> teleportOut;

    LocationType TeleportOutLocation() const { return teleportOutLocation; }
    void OnPreTeleport() { PreTeleportEvent.Raise(); }
    /// The way from here to the destination.
    void DrawGizmos(GizmoLines& lines) const override;

private:
    LocationType teleportOutLocation = LocationType::Forest;
    bool drawGizmos = true;
    Color teleportInColor{0.25f, 0.6f, 1};
    FIELDS(teleportOut, teleportOutLocation, drawGizmos, teleportInColor)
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
