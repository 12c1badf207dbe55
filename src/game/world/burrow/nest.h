/*
 * Gives a bedroom building a durability that other code reads and changes through
 * IRepairableBuilding. The value is held by the burrows' records, while the limit, the costs and
 * the models are the nest's own fields.
 */
#pragma once

#include "game/player/location_type.h"
#include "game/world/burrow/building.h"

/// A bedroom's nest. It wears each time the mouse enters or leaves the burrow or sleeps there, and can be repaired.
class Nest : public Building, public IRepairableBuilding {
public:
    float CurDurability() const override { return Durability(); }
    // Stores the value as given: keeping the range and refreshing the model are up to the caller,
    // as in Wear.
    void SetCurDurability(float value) override { Durability() = value; }
    float MaxDurability() const override { return maxDurability; }
    float DurabilityPerRepair() const override { return durabilityPerRepair; }
    const GameConditionList& ConditionsForRepair() const override { return conditionsForRepair; }
    Event<>& RepairEvent() override { return repairEvent; }
    Event<>& DurabilityChangeEvent() override { return durabilityChangeEvent; }

private:
    void OnRead(const Node& data) override;
    void OnStart() override;
    void ShowLevel() override;
    void ShowDurability();
    void OnPlayerSpawned(SceneObject& player);
    void OnChangeLocation(LocationType previous, LocationType next);
    void OnSleep();
    void Wear(float amount);
    float& Durability() const;

    float maxDurability = 100;
    float durabilityPerRepair = 0;
    GameConditionList conditionsForRepair;
    float durabilityPerEnterExit = 0;
    float durabilityPerSleep = 0;
    // The model for each level, picked by CurUpgrade.
    std::vector<Ref<SceneObject>> buildingGOs;
    LocationType HoleMask = Locations::holes;
    Event<> repairEvent;
    // Raised on wear and by way of repairEvent, so that a repair site can refresh its marker.
    Event<> durabilityChangeEvent;

    MORE_FIELDS(Building, maxDurability, durabilityPerRepair, conditionsForRepair, durabilityPerEnterExit,
                durabilityPerSleep, buildingGOs, HoleMask)
};
