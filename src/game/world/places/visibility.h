#pragma once

#include "engine/scene/component.h"

/// A zone that shows its objects while the mouse is in it. What no current zone lists is hidden, and the last zone
/// stays current until another is entered. The zones of a scene share their state, which ends with the scene.
class GOVisibilityTrigger : public Component {
public:
    static void OnEnter(GOVisibilityTrigger& trigger);
    static void OnEnter(const std::vector<Ref<GOVisibilityTrigger>>& triggers);
    static void OnExit(GOVisibilityTrigger& trigger);

private:
    struct Zones;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The first use in a scene hides the objects of every zone.
    Zones& SharedZones();

    std::vector<Ref<SceneObject>> triggerList;
    std::shared_ptr<Zones> zones;
    FIELDS(triggerList)
};

/// Shows the zones behind a teleport just before the mouse arrives there.
class TeleportVisibilitySetting : public Component {
    void OnCreate() override;

    std::vector<Ref<GOVisibilityTrigger>> tpOutTriggers;
    FIELDS(tpOutTriggers)
};
