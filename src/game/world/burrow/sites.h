#pragma once

#include "game/world/burrow/building.h"

/// Reports colliders of some layers entering and leaving.
class Trigger : public Component {
public:
    Event<> TriggerEnterEvent;
    Event<> TriggerExitEvent;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    LayerMask layerMask;
    FIELDS(layerMask)
};

/// Where the mouse stands to build or upgrade. From afar it shows a marker, from close by what would be built.
class ConstructionSite : public Component {
public:
    Ref<IUpgradableBuilding> upgradableBuilding;

    ConstructionType Type() const { return type; }
    bool HasNextLevel() const;
    bool IsCanUpgrade() const;
    /// `onLastLevel` runs when this was the last level.
    bool TryUpgrade(const std::function<void()>& onLastLevel = {});
    /// At the last level, switches the trigger off for good and runs the callback.
    void CheckMaxUpgrade(const std::function<void()>& onLastLevel = {});

private:
    void OnStart() override;
    void ShowView(bool isNear);

    ConstructionType type = ConstructionType::None;
    Ref<Building> upgradeBeh;
    Ref<SceneObject> myMeshObj;
    Ref<SceneObject> buildingMeshObj;
    Ref<Trigger> myTrigger;
    FIELDS(type, upgradeBeh, myMeshObj, buildingMeshObj, myTrigger)
};

/// Where the mouse stands to repair. Its marker shows from afar when a whole repair step would fit.
class RepairSite : public Component {
public:
    Event<bool> PlayerEnterEvent;
    Ref<IRepairableBuilding> repairableBuilding;

    ConstructionType Type() const { return type; }
    bool IsCanRepair() const;
    bool TryRepair();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ShowView(bool isScanerInside);
    bool IsWorn() const;

    ConstructionType type = ConstructionType::None;
    Ref<Building> repairBeh;
    Ref<SceneObject> myMeshObj;
    Ref<Collider> myCol;
    Layer scanerLayer = Layer::Named("Scaner");
    bool enterState = false;
    FIELDS(type, repairBeh, myMeshObj, enterState)
};
