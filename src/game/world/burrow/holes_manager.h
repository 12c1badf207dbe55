#pragma once

#include "game/core/save/saving_manager.h"
#include "game/player/location_type.h"
#include "game/world/construction_type.h"
#include "game/world/item_type.h"

class GameConditionChecker;

/// An amount of one kind, as part of a cost.
struct BuildResource {
    ItemType type = ItemType::None;
    int amount = 0;
    FIELDS(type, amount)
};

struct BuildResourceList {
    std::vector<BuildResource> resources;
    FIELDS(resources)
};

/// Owns what is stored and built in the two burrows, and the bonuses that the buildings give.
/// Its lists keep their records from the end of loading on, so a pointer to a record stays good.
class HolesManager : public SavingManager {
public:
    struct StorageRes {
        ItemType type = ItemType::None;
        int curCount = 0;
        int maxCount = 0;
        FIELDS(type, curCount, maxCount)
    };

    struct BuildingUpgradeState {
        ConstructionType type = ConstructionType::None;
        /// -1 not built, 0 built, then the higher levels.
        int curUpgrade = -1;
        int maxUpgrade = 0;
        FIELDS(type, curUpgrade, maxUpgrade)
    };

    struct RepairableState {
        ConstructionType type = ConstructionType::None;
        float curDurable = 100;
        FIELDS(type, curDurable)
    };

    /// Stores, each with what it received.
    using AddedResources = std::vector<std::pair<const StorageRes*, int>>;

    Event<> ChangeResourcesEvent;
    /// Whether it was the child, what it brought, and the love that this took.
    Event<bool, const AddedResources&, float> AddLoveResourcesEvent;

    Ref<GameConditionChecker> gameConditionChecker;
    std::vector<StorageRes> storageResources;
    std::vector<BuildingUpgradeState> buildingsUpgradeState;
    std::vector<RepairableState> repairableState;

    float heart_HealthBoost = 1;
    float heart_FamilyResBoost = 0.2f;
    int tree_branchHayBoost = 2;
    float velunor_SpeedBoost = 0.3f;
    int velunor_CornBoost = 2;
    float waterstorage_HealthRestore = 0.3f;
    float moneybag_skinPriceReduce = 0.5f;
    float mousetrap_TakeDamageReduce = 0.2f;
    int mousetrap_CheeseBoost = 2;
    float ducktoy_expBoost = 0.3f;
    float forestNest2_SpeedBoost = 0.15f;
    float forestNest2_CheerfulBoost = 0.1f;
    float forestNest3_SpeedBoost = 0.3f;
    float forestNest3_CheerfulBoost = 0.05f;
    float houseNest2_JumpHeightBoost = 0.1f;
    float houseNest2_CheerfulBoost = 0.15f;
    float houseNest3_JumpHeightBoost = 0.15f;
    float houseNest3_CheerfulBoost = 0.1f;

    void Init();

    // Each gives the first record of the type, or null.
    StorageRes* FindStore(ItemType type);
    BuildingUpgradeState* FindBuilding(ConstructionType type);
    RepairableState* FindRepairable(ConstructionType type);

    /// -1 when not built.
    int LevelOf(ConstructionType type) const;
    bool IsStatueBuilt(ConstructionType type) const { return LevelOf(type) == 0; }
    /// Built, with some durability left.
    bool IsNestIntact(ConstructionType type) const;
    /// The levels built so far, and those that exist.
    int CurBuildCount() const;
    int MaxBuildCount() const;

    /// The counts or the capacities of all the stores of a mask.
    int Sum(ItemType mask, int StorageRes::*count) const;
    ItemType FoodMask() const { return foodMask; }
    int CurFood() const { return Sum(foodMask, &StorageRes::curCount); }
    int MaxFood() const { return Sum(foodMask, &StorageRes::maxCount); }
    int CurForestFood() const { return Sum(forestFoodMask, &StorageRes::curCount); }
    int MaxForestFood() const { return Sum(forestFoodMask, &StorageRes::maxCount); }
    int CurHouseFood() const { return Sum(houseFoodMask, &StorageRes::curCount); }
    int MaxHouseFood() const { return Sum(houseFoodMask, &StorageRes::maxCount); }

    /// A kind without a store counts as 0.
    int GetResourceCount(ItemType type) const;
    bool IsHaveResource(ItemType type, int amount) const { return GetResourceCount(type) >= amount; }
    bool IsHaveFood(int amount) const { return CurFood() >= amount; }
    bool IsHaveResources(const std::vector<BuildResource>& neededResources) const;

    /// Adds what fits. False only for a kind without a store.
    bool AddResource(ItemType type, float amount);
    /// Spreads an amount over the stores of a mask, and answers how much went in.
    int AddResources(float amount, ItemType resMask, AddedResources* addedResources = nullptr);
    void AddFood(int amount);
    /// Stores what the family brought home: food on the family's side first, materials on the mouse's side.
    void AddLoveResources(int foodAmount, int res1Amount, int res2Amount, float loveAmount, bool isChild);

    /// Takes from every food store in proportion to what it holds.
    bool SpendFood(int amount);
    bool SpendResource(ItemType type, int amount);

private:
    std::optional<LoadSaveComponent::Taken> TakeRecordList(std::string_view key,
                                                           const LoadSaveComponent::SavedValues& saved) override;
    LoadSaveComponent::Taken TakeBuildings(const LoadSaveComponent::SavedValues& saved);
    std::vector<StorageRes*> StoresOf(ItemType mask);
    int AddOnePass(float amount, ItemType resMask, AddedResources* addedResources);
    int SpendFoodOnePass(int amount);

    ItemType forestFoodMask = ItemType::Corn | ItemType::Berry | ItemType::MushroomGood;
    ItemType houseFoodMask = ItemType::Cheese | ItemType::Bread | ItemType::CatFood;
    ItemType foodMask = forestFoodMask | houseFoodMask;
    LocationType playerForestMask = Locations::forestSide;

    MORE_FIELDS(SavingManager, gameConditionChecker, storageResources, buildingsUpgradeState, repairableState, foodMask,
                forestFoodMask, houseFoodMask, playerForestMask, heart_HealthBoost, heart_FamilyResBoost,
                tree_branchHayBoost, velunor_SpeedBoost, velunor_CornBoost, waterstorage_HealthRestore,
                moneybag_skinPriceReduce, mousetrap_TakeDamageReduce, mousetrap_CheeseBoost, ducktoy_expBoost,
                forestNest2_SpeedBoost, forestNest2_CheerfulBoost, forestNest3_SpeedBoost, forestNest3_CheerfulBoost,
                houseNest2_JumpHeightBoost, houseNest2_CheerfulBoost, houseNest3_JumpHeightBoost,
                houseNest3_CheerfulBoost)
    OPERATIONS(AddFood)
};
