/*
 * Applies the rules for upgrading and repairing through the two interfaces, and keeps the level of
 * a building. An attempt checks the cost, pays it from the burrows' stores, changes the state and
 * only then raises events, so listeners read the new value.
 */
#include "game/world/burrow/building.h"

#include "game/core/managers.h"
#include "game/world/burrow/holes_manager.h"

namespace {

bool CanPay(const GameConditionList& cost)
{
    return Managers::holes->gameConditionChecker->CheckConditions(cost);
}

void Pay(const GameConditionList& cost)
{
    // Level is a requirement and is not spent. The results of the spending calls are not looked
    // at, so CanPay has to pass first.
    for (const auto& [type, value] : cost.conditions) {
        if (type == BuildConditionType::Food)
            Managers::holes->SpendFood(value);
        else if (type != BuildConditionType::Level)
            Managers::holes->SpendResource(BuildConditionTypeExt::ToItemType(type), value);
    }
}

} // namespace

const GameConditionList* IUpgradableBuildingExstension::NextConditions(const IUpgradableBuilding& building)
{
    const std::vector<GameConditionList>& levels = building.ConditionsForUpgrade();
    // An unbuilt building is at -1 and gets index 0. With three levels, one at level 2 asks for
    // index 3 and gets null.
    const int next = building.CurUpgrade() + 1;
    return next < std::ssize(levels) ? &levels.at(next) : nullptr;
}

bool IUpgradableBuildingExstension::IsCanUpgrade(const IUpgradableBuilding& building)
{
    const GameConditionList* cost = NextConditions(building);
    return cost && CanPay(*cost);
}

bool IUpgradableBuildingExstension::TryUpgrade(IUpgradableBuilding& building)
{
    if (!IsCanUpgrade(building))
        return false;
    // Payment comes before the level changes, because NextConditions would then give the cost of
    // the level after, or null.
    Pay(*NextConditions(building));
    building.SetCurUpgrade(building.CurUpgrade() + 1);
    building.UpgradeEvent().Raise();
    return true;
}

bool IRepairableBuildingExtension::IsCanRepair(const IRepairableBuilding& building)
{
    return building.CurDurability() != building.MaxDurability() && CanPay(building.ConditionsForRepair());
}

bool IRepairableBuildingExtension::TryRepair(IRepairableBuilding& building)
{
    if (!IsCanRepair(building))
        return false;
    Pay(building.ConditionsForRepair());
    // A step that overshoots is cut: 80 + 30 with a maximum of 100 gives 100, at the full price.
    const float mended = building.CurDurability() + building.DurabilityPerRepair();
    building.SetCurDurability(Clamp(mended, 0.0f, building.MaxDurability()));
    building.DurabilityChangeEvent().Raise();
    building.RepairEvent().Raise();
    return true;
}

bool IRepairableBuildingExtension::IsBuildingBroken(const IRepairableBuilding& building)
{
    return building.CurDurability() < 1;
}

void Building::OnStart()
{
    upgradeEvent.Subscribe(this, &Building::ShowLevel);
    ShowLevel();
}

int Building::CurUpgrade() const
{
    // The record wins over the component's own field whenever there is one.
    const auto* record = Managers::holes->FindBuilding(type);
    return record ? record->curUpgrade : curUpgrade;
}

void Building::SetCurUpgrade(int level)
{
    curUpgrade = level;
    if (auto* record = Managers::holes->FindBuilding(type))
        record->curUpgrade = level;
}

void Building::ShowOnly(const std::vector<Ref<SceneObject>>& models, int level)
{
    for (int index = 0; index < std::ssize(models); ++index)
        models[index]->SetActive(index == level);
}
