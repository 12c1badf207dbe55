#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"

class SceneChangeTrigger;
class Teleport;

/// Owns the player's location: takes the mouse through burrow doors and over to the other side of the world.
class PlayerTeleporter : public Component {
public:
    /// With the teleport that was entered, or null when it was left.
    Event<Teleport*> NearTeleportEvent;
    /// The player has been moved.
    Event<> TeleportEvent;
    /// With the previous and the new location, which may be the same.
    Event<LocationType, LocationType> ChangeLocationEvent;
    /// The player is leaving the scene, from one location for another.
    Event<LocationType, LocationType> ChangeSceneEvent;
    Event<> NearSceneChangeEvent;

    bool CanTeleport() const { return nearTP != nullptr; }
    bool TryTeleport();
    /// Through the teleport that the player stands in.
    void Teleporting() { Teleporting(nearTP); }
    void Teleporting(Teleport* tp);
    void Teleporting(LocationType nextLoc, Vec3 nextPos, Quat nextRot);
    void ChangeLoc(LocationType nextLoc);

    bool CanChangeScene() const { return nearSCTrigger != nullptr; }
    bool TryChangeScene();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Teleport> nearTP;
    Ref<SceneChangeTrigger> nearSCTrigger;
    Layer teleportLayer = Layer::Named("Teleport");
    FIELDS(nearTP, nearSCTrigger)
};
