#pragma once

#include "game/world/burrow/building.h"
#include "game/world/burrow/holes_manager.h"

class Food;
class Item;

/// The pile of one stored kind. Its count lives in the burrows' records; the heap shows it and sets its capacity.
class StorageHeap : public Component {
public:
    Event<> ChangeHeapCountEvent;
    /// The piece that the mouse is handed to eat from the heap. Only food heaps have one.
    Ref<Food> itemToEat;

    ItemType Type() const { return type; }
    int CurCount() const { return Store().curCount; }
    int MaxCount() const { return maxCount; }

    /// Counts the item in; the caller removes it.
    bool TryDeposit(const Item& item);
    Ref<Food> TryGetFood();
    /// Puts back what the last `TryGetFood` took.
    void UndoGetFood() { SetCurCount(CurCount() + lastStoragePoints); }
    /// Nothing but a meal can be taken out of a heap.
    static bool TryTake() { return false; }

private:
    void OnStart() override;
    void Init();
    void KeepItemToEat();
    void UpdateModels();
    /// Holds the count between 0 and the capacity, and answers how much it changed.
    int SetCurCount(int count);
    void ReportDeposit(int amount) const;
    HolesManager::StorageRes& Store() const;

    ItemType type = ItemType::None;
    int maxCount = 0;
    /// Its children appear one by one as the heap grows.
    Ref<SceneObject> MeshObjsParent;
    int lastStoragePoints = 0;
    FIELDS(type, maxCount, MeshObjsParent, itemToEat)
};

/// A storage room's building. Each level's model holds that level's heaps.
class Storage : public Building {
public:
    bool TryDeposit(const Item& item);
    const std::vector<BuildResourceList>& ResourcesForUpgrade() const { return resourcesForUpgrade; }

private:
    void ShowLevel() override;

    std::vector<BuildResourceList> resourcesForUpgrade;
    std::vector<Ref<SceneObject>> buildingGOs;
    std::vector<Ref<StorageHeap>> heaps;
    MORE_FIELDS(Building, resourcesForUpgrade, buildingGOs)
};
