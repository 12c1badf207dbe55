/*
 * Holds the burrows' stocks, building levels and nest durability, and changes the stocks as goods
 * come and go. Saved lists are checked against the authored records by type as they load. Adding
 * by mask and spending food both run in passes over the matching stores, because shares rounded to
 * whole units seldom meet the amount at once. Changes to stock are announced through
 * ChangeResourcesEvent.
 */
#include "game/world/burrow/holes_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/save/saved_records.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/world/by_type.h"
#include "game/world/conditions.h"

#include <algorithm>

REGISTER_COMPONENT(HolesManager)

namespace {

// Far beyond any store, and small enough for sums to be exact as floats and never to overflow.
constexpr int greatestCapacity = 100'000;
// The last storage level holds twice what the first does (storages.yaml), and the first is the one authored here.
constexpr int mostStorageGrowth = 2;

// The store that received something last goes to the end of the list.
void NoteAdded(HolesManager::AddedResources& list, const HolesManager::StorageRes& store, int added)
{
    // Stores are told apart by address, so the entries hold good only while storageResources keeps
    // its elements in place. A store with 3 noted that gets 2 more ends as one entry of 5.
    const auto earlier = std::ranges::find(list, &store, &HolesManager::AddedResources::value_type::first);
    if (earlier != list.end()) {
        added += earlier->second;
        list.erase(earlier);
    }
    list.emplace_back(&store, added);
}

} // namespace

void HolesManager::Init()
{
    // These records have to exist before Load, which checks the saved ones against them; their
    // starting curDurable is the most that a saved nest may have.
    repairableState = {{ConstructionType::Forest_Bedroom_Nest}, {ConstructionType::House_Bedroom_Nest}};
    Load("HolesManager", {"storageResources", "buildingsUpgradeState", "repairableState"});
}

std::optional<LoadSaveComponent::Taken> HolesManager::TakeRecordList(std::string_view key,
                                                                     const LoadSaveComponent::SavedValues& saved)
{
    if (key == "storageResources") {
        return TakeRecordsByType(storageResources, saved, [](const StorageRes& record, const StorageRes& authored) {
            // Every heap holds something, and none holds more than the last storage level gives its kind.
            const int mostCapacity = std::min(authored.maxCount * mostStorageGrowth, greatestCapacity);
            // An authored maxCount of 40 lets a saved one be anything from 1 to 80.
            return record.curCount >= 0 && record.curCount <= record.maxCount && record.maxCount >= 1
                && record.maxCount <= mostCapacity;
        });
    }
    if (key == "buildingsUpgradeState")
        return TakeBuildings(saved);
    return TakeRecordsByType(repairableState, saved, [](const auto& record, const auto& authored) {
        return record.curDurable >= 0 && record.curDurable <= authored.curDurable;
    });
}

// An update may give a building another number of levels: the level reached stays, as far as the building now goes.
LoadSaveComponent::Taken HolesManager::TakeBuildings(const LoadSaveComponent::SavedValues& saved)
{
    // Taking the saved records can overwrite maxUpgrade, so the shipped values are set aside and
    // put back by index. This relies on the list keeping its order and size.
    std::vector<int> shipped;
    for (const BuildingUpgradeState& building : buildingsUpgradeState)
        shipped.push_back(building.maxUpgrade);
    const LoadSaveComponent::Taken taken =
        TakeRecordsByType(buildingsUpgradeState, saved, [](const auto& record, auto&) {
            // The level is compared with the maximum saved beside it, so one above today's maximum
            // still passes and is capped below: a saved 3 of 3 becomes 2 of 2 when the building
            // now ends at 2.
            return record.curUpgrade >= -1 && record.curUpgrade <= record.maxUpgrade;
        });
    for (size_t i = 0; i < shipped.size(); ++i) {
        BuildingUpgradeState& building = buildingsUpgradeState[i];
        building.maxUpgrade = shipped[i];
        building.curUpgrade = std::min(building.curUpgrade, building.maxUpgrade);
    }
    return taken;
}

HolesManager::StorageRes* HolesManager::FindStore(ItemType type)
{
    return FindByType(storageResources, type);
}

HolesManager::BuildingUpgradeState* HolesManager::FindBuilding(ConstructionType type)
{
    return FindByType(buildingsUpgradeState, type);
}

HolesManager::RepairableState* HolesManager::FindRepairable(ConstructionType type)
{
    return FindByType(repairableState, type);
}

int HolesManager::LevelOf(ConstructionType type) const
{
    const BuildingUpgradeState* record = FindByType(buildingsUpgradeState, type);
    return record ? record->curUpgrade : -1;
}

bool HolesManager::IsNestIntact(ConstructionType type) const
{
    const RepairableState* record = FindByType(repairableState, type);
    return LevelOf(type) >= 0 && record && record->curDurable > 0;
}

int HolesManager::CurBuildCount() const
{
    int levels = 0;
    // Levels start at -1 for unbuilt, so the added 1 makes that count as 0 and level 2 as 3.
    for (const BuildingUpgradeState& building : buildingsUpgradeState)
        levels += building.curUpgrade + 1;
    return levels;
}

int HolesManager::MaxBuildCount() const
{
    int levels = 0;
    for (const BuildingUpgradeState& building : buildingsUpgradeState)
        levels += building.maxUpgrade + 1;
    return levels;
}

int HolesManager::Sum(ItemType mask, int StorageRes::*count) const
{
    int sum = 0;
    for (const StorageRes& store : storageResources)
        sum += HasAny(store.type, mask) ? store.*count : 0;
    return sum;
}

std::vector<HolesManager::StorageRes*> HolesManager::StoresOf(ItemType mask)
{
    // The pointers lead into storageResources and are valid only until that list grows or shrinks.
    std::vector<StorageRes*> stores;
    for (StorageRes& store : storageResources) {
        if (HasAny(store.type, mask))
            stores.push_back(&store);
    }
    return stores;
}

int HolesManager::GetResourceCount(ItemType type) const
{
    const StorageRes* store = FindByType(storageResources, type);
    return store ? store->curCount : 0;
}

bool HolesManager::IsHaveResources(const std::vector<BuildResource>& neededResources) const
{
    // Food needs are pooled, as one kind can stand in for another: 5 of one and 3 of another ask
    // for 8 food in all. Other goods must each be in their own store.
    int food = 0;
    for (const auto& [type, amount] : neededResources) {
        if (HasAny(type, foodMask))
            food += amount;
        else if (!IsHaveResource(type, amount))
            return false;
    }
    return IsHaveFood(food);
}

bool HolesManager::AddResource(ItemType type, float amount)
{
    StorageRes* store = FindStore(type);
    if (!store)
        return false;
    const int before = store->curCount;
    // The sum is clamped and then cut to a whole number: 10 + 2.7 stores 12. What does not fit is
    // dropped, and the result is still true, since false means only that the type has no store.
    store->curCount = static_cast<int>(Clamp(static_cast<float>(before) + amount, 0.0f, float(store->maxCount)));
    Oskren::Input::FireQuestEvent(QuestEventType::AddItem, CollectQEA{type, store->curCount - before});
    ChangeResourcesEvent.Raise();
    return true;
}

int HolesManager::AddResources(float amount, ItemType resMask, AddedResources* addedResources)
{
    int total = 0;
    // Each pass adds at least one unit while there is room, so the loop ends with the amount met
    // or the stores full. A mask that matches no store also stops it, as 0 >= 0. An amount of 0
    // makes no pass but still raises the events.
    while (static_cast<float>(total) < amount) {
        total += AddOnePass(amount - static_cast<float>(total), resMask, addedResources);
        if (Sum(resMask, &StorageRes::curCount) >= Sum(resMask, &StorageRes::maxCount))
            break;
    }
    Oskren::Input::FireQuestEvent(QuestEventType::AddItem);
    ChangeResourcesEvent.Raise();
    return total;
}

// Gives each store an equal share of at least one unit; the fuller the stores, the smaller the share.
int HolesManager::AddOnePass(float amount, ItemType resMask, AddedResources* addedResources)
{
    const std::vector<StorageRes*> stores = StoresOf(resMask);
    const int stored = Sum(resMask, &StorageRes::curCount);
    // Empty stores get a ratio of 1, which also avoids dividing by zero. Adding 10 to two stores
    // that hold 40 together gives a ratio of 0.25 and a share of 1.25, so each gains 1 in this
    // pass and the caller goes round again.
    const float ratio = stored == 0 ? 1 : Clamp01(amount / static_cast<float>(stored));
    int total = 0;
    for (StorageRes* store : stores) {
        const float share = ratio / static_cast<float>(stores.size()) * amount;
        const int before = store->curCount;
        AddResource(store->type, std::max(share, 1.0f));
        // AddResource does not return how much fitted, so the gain is read from the change in
        // curCount.
        total += store->curCount - before;
        if (addedResources)
            NoteAdded(*addedResources, *store, store->curCount - before);
        if (static_cast<float>(total) >= amount)
            break;
    }
    return total;
}

void HolesManager::AddFood(int amount)
{
    AddResources(static_cast<float>(amount), forestFoodMask | houseFoodMask);
    ChangeResourcesEvent.Raise();
}

void HolesManager::AddLoveResources(int foodAmount, int res1Amount, int res2Amount, float loveAmount, bool isChild)
{
    AddedResources added;
    // All the calls note their gains in the same list, so the event at the end carries every store
    // once.
    const auto add = [&](int amount, ItemType mask) { return AddResources(static_cast<float>(amount), mask, &added); };

    const bool livesInForest = Managers::family->familyLocation == LocationType::Forest;
    const int storedAtHome = add(foodAmount, livesInForest ? forestFoodMask : houseFoodMask);
    // Only the part that found no room at home goes to the other side: with 10 to store and room
    // for 6, that is 4.
    if (storedAtHome < foodAmount)
        add(foodAmount - storedAtHome, livesInForest ? houseFoodMask : forestFoodMask);

    // The materials follow where the player is now, while the food above follows where the family
    // lives.
    const bool sleepsInForest = HasAny(Managers::player->CurLocation(), playerForestMask);
    add(res1Amount, sleepsInForest ? ItemType::Branch : ItemType::Paper);
    add(res2Amount, sleepsInForest ? ItemType::Hay : ItemType::Thread);

    ChangeResourcesEvent.Raise();
    AddLoveResourcesEvent.Raise(isChild, added, loveAmount);
}

bool HolesManager::SpendFood(int amount)
{
    // This check has to come first: the loop below runs until the whole amount is taken and would
    // not end with too little food.
    if (!IsHaveFood(amount))
        return false;
    while (amount > 0)
        amount -= SpendFoodOnePass(amount);
    ChangeResourcesEvent.Raise();
    return true;
}

int HolesManager::SpendFoodOnePass(int amount)
{
    const float ratio = static_cast<float>(amount) / static_cast<float>(CurFood());
    int taken = 0;
    for (StorageRes* store : StoresOf(foodMask)) {
        // Each store gives in proportion to its stock, but at least 1 so that a pass always gets
        // somewhere. Spending 10 from stores of 30 and 10 takes 7 and 2, and the next pass takes
        // the last 1.
        const int share = std::max(1, static_cast<int>(ratio * static_cast<float>(store->curCount)));
        // The other two limits keep a store from going below zero and the pass from taking more
        // than was asked.
        const int take = std::min({share, store->curCount, amount - taken});
        store->curCount -= take;
        taken += take;
    }
    return taken;
}

bool HolesManager::SpendResource(ItemType type, int amount)
{
    StorageRes* store = FindStore(type);
    // Nothing is taken when the store is short, so a false result leaves the stock as it was.
    if (!store || store->curCount < amount)
        return false;
    store->curCount -= amount;
    Oskren::Input::FireQuestEvent(QuestEventType::SpendItem);
    ChangeResourcesEvent.Raise();
    return true;
}
