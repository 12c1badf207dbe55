#pragma once

#include "game/world/conditions.h"
#include "game/world/construction_type.h"

/// Something that is built, and perhaps improved, level by level.
class IUpgradableBuilding {
public:
    virtual ~IUpgradableBuilding() = default;

    /// -1 not built, 0 built, then the higher levels.
    virtual int CurUpgrade() const = 0;
    virtual void SetCurUpgrade(int level) = 0;
    /// The cost of each level; the first builds it.
    virtual const std::vector<GameConditionList>& ConditionsForUpgrade() const = 0;
    virtual Event<>& UpgradeEvent() = 0;
};

/// Something that wears out and is mended step by step.
class IRepairableBuilding {
public:
    virtual ~IRepairableBuilding() = default;

    virtual float CurDurability() const = 0;
    virtual void SetCurDurability(float value) = 0;
    virtual float MaxDurability() const = 0;
    virtual float DurabilityPerRepair() const = 0;
    virtual const GameConditionList& ConditionsForRepair() const = 0;
    virtual Event<>& RepairEvent() = 0;
    virtual Event<>& DurabilityChangeEvent() = 0;
};

namespace IUpgradableBuildingExstension {

/// The cost of the next level, or null at the last.
const GameConditionList* NextConditions(const IUpgradableBuilding& building);
bool IsCanUpgrade(const IUpgradableBuilding& building);
bool TryUpgrade(IUpgradableBuilding& building);

} // namespace IUpgradableBuildingExstension

namespace IRepairableBuildingExtension {

bool IsCanRepair(const IRepairableBuilding& building);
bool TryRepair(IRepairableBuilding& building);
bool IsBuildingBroken(const IRepairableBuilding& building);

} // namespace IRepairableBuildingExtension

/// The base of every building. Its level lives in the burrows' record of its type, so that it outlasts the scene.
class Building : public Component, public IUpgradableBuilding {
public:
    ConstructionType Type() const { return type; }

    int CurUpgrade() const override;
    void SetCurUpgrade(int level) override;
    const std::vector<GameConditionList>& ConditionsForUpgrade() const override { return conditionsForUpgrade; }
    Event<>& UpgradeEvent() override { return upgradeEvent; }

protected:
    void OnStart() override;
    /// Makes the scene look like the current level: at the start, and after each level gained.
    virtual void ShowLevel() = 0;
    /// Of a list of one model for each level, leaves only this level's on; -1 leaves none.
    static void ShowOnly(const std::vector<Ref<SceneObject>>& models, int level);

private:
    ConstructionType type = ConstructionType::None;
    /// The level of a building that has no record.
    int curUpgrade = -1;
    std::vector<GameConditionList> conditionsForUpgrade;
    Event<> upgradeEvent;
    FIELDS(type, curUpgrade, conditionsForUpgrade)
};
