/*
 * Spends and gathers what the buildings of the burrow cost. WorkOn first lets Build upgrade the
 * first unfinished building whose whole cost is met. Only when there is none does it offer the
 * same buildings to SaveUp, which sends the mouse out to gather something that is lacking.
 * RepairNest follows the same pattern for the nest: pay if it can be paid, or else save up. Both
 * ways of paying walk to the site before they press the buttons.
 */
#include "drive/autoplay/errands.h"
#include "drive/autoplay/walking.h"
#include "game/world/burrow/builders.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/nest.h"
#include "game/world/burrow/sites.h"
#include "game/world/conditions.h"

#include <algorithm>

namespace Autoplay {

namespace {

using IUpgradableBuildingExstension::NextConditions;

bool IsMet(const GameCondition& condition)
{
    return Managers::holes->gameConditionChecker->CheckCondition(condition);
}

/// Whether gathering alone could meet it: a level cannot be gathered, and a store holds only so much.
bool IsWithinMeans(const GameCondition& condition)
{
    HolesManager& holes = *Managers::holes;
    if (condition.type == BuildConditionType::Level)
        return IsMet(condition);
    // Food is measured against what the whole burrow can hold, anything else against the store for
    // its own kind.
    if (condition.type == BuildConditionType::Food)
        return condition.value <= holes.MaxFood();
    return condition.value <= holes.FindStore(BuildConditionTypeExt::ToItemType(condition.type))->maxCount;
}

void WalkToSite(Bot& bot, const Building& building)
{
    // The walk ends within 2.6 of the construction site inside the building, which need not be
    // where the building itself has its position.
    const Ref<ConstructionSite> site = building.GetComponentInChildren<ConstructionSite>();
    WalkTo(bot, *site, [&] { return Distance(Mouse().Position(), site->Position()) < 2.6f; });
}

void Upgrade(Bot& bot, const Building& building)
{
    // Has to be read before the press, because an unchanged level is the sign that the press did
    // nothing.
    const int level = building.CurUpgrade();
    WalkToSite(bot, building);
    // The nest has a button of its own for its window; the other buildings share one.
    bot.PressInWindow(building.Type() == LocalNest() ? "NestUpgradeButton" : "OpenBuildingWindowButton",
                      "UpgradeBuildingButton");
    // GiveUp does not return, so Build reports success only after the level has really changed.
    if (building.CurUpgrade() == level)
        bot.GiveUp("press in vain", "building " + NameOf(building.Type()));
}

/// Those of this side that have a level to come, the one that can be built earliest in the game first.
std::vector<Ref<Building>> Unfinished(Bot& bot, ConstructionType kinds)
{
    std::vector<Ref<Building>> buildings = bot.senses.Fixtures<Building>();
    // A building without a next level has no conditions. It must be dropped here, since the sort
    // below, Build and WorkOn all dereference them unchecked.
    std::erase_if(buildings, [&](const Building* building) {
        return !HasAny(building->Type(), kinds) || !NextConditions(*building);
    });
    // A cost without a level counts as 0 and comes first: required levels of 10, none and 5 are
    // sorted as none, 5, 10. Equal levels keep the order in which the senses listed them.
    std::ranges::stable_sort(buildings, {}, [](const Building* building) {
        const std::vector<GameCondition>& cost = NextConditions(*building)->conditions;
        const auto level = std::ranges::find(cost, BuildConditionType::Level, &GameCondition::type);
        return level == cost.end() ? 0 : level->value;
    });
    return buildings;
}

} // namespace

bool CanAfford(const GameConditionList& cost)
{
    return Managers::holes->gameConditionChecker->CheckConditions(cost);
}

bool SaveUp(Bot& bot, const GameConditionList& cost)
{
    // One condition out of reach spoils the whole cost. If 40 of something are needed and its
    // store holds 30, nothing is gathered for the rest either, and WorkOn moves on to the next
    // building.
    if (!std::ranges::all_of(cost.conditions, IsWithinMeans))
        return false;
    ItemType lacking = ItemType::None;
    // Collects every kind that is still short into one set of flags, so that the trip can go for
    // whichever of them is found. Food names no item of its own and stands for the local kinds.
    for (const GameCondition& condition : cost.conditions) {
        const bool isFood = condition.type == BuildConditionType::Food;
        if (!IsMet(condition))
            lacking = lacking | (isFood ? LocalFood() : BuildConditionTypeExt::ToItemType(condition.type));
    }
    return Gather(bot, lacking);
}

bool Build(Bot& bot, ConstructionType kinds)
{
    // Stops after one upgrade, as an errand is a single trip. The next call lists the buildings
    // afresh with their new costs.
    for (const Ref<Building>& building : Unfinished(bot, kinds)) {
        if (CanAfford(*NextConditions(*building))) {
            Upgrade(bot, *building);
            return true;
        }
    }
    return false;
}

bool WorkOn(Bot& bot, ConstructionType kinds)
{
    // The first building for which a trip succeeds ends the search; those that are out of reach,
    // or for which nothing can be fetched, answer false and are passed over.
    const auto saveUpFor = [&](const Building* building) { return SaveUp(bot, *NextConditions(*building)); };
    return Build(bot, kinds) || std::ranges::any_of(Unfinished(bot, kinds), saveUpFor);
}

bool RepairNest(Bot& bot)
{
    const Ref<Nest> nest = bot.senses.FindBuilding(LocalNest()).As<Nest>();
    // A level below zero means that the nest is not built yet, so there is nothing to repair.
    if (nest->CurUpgrade() < 0 || nest->CurDurability() >= nest->MaxDurability())
        return false;
    if (!CanAfford(nest->ConditionsForRepair()))
        return SaveUp(bot, nest->ConditionsForRepair());
    WalkToSite(bot, *nest);
    bot.PressInWindow("NestRepairButton", "RepairButton");
    return true;
}

} // namespace Autoplay
