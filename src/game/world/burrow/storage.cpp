/*
 * Lets the mouse store things in a burrow and eat from the stock. A Storage hands an item to the
 * heap of its kind; the heap changes the count in the burrows' records, shows models to match and
 * reports the deposit to quests and achievements. A heap's set-up waits until the records are
 * loaded.
 */
#include "game/world/burrow/storage.h"

#include "engine/scene/reflection.h"
#include "engine/system/error.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/world/items/food.h"
#include "game/world/spawning/spawn_info.h"

REGISTER_COMPONENT(StorageHeap, Storage)

void StorageHeap::OnStart()
{
    Managers::holes->WhenLoaded(this, &StorageHeap::Init);
}

void StorageHeap::Init()
{
    // The capacity goes in first, because SetCurCount clamps to it: a saved 12 becomes 10 in a
    // heap for 10.
    Store().maxCount = maxCount;
    Managers::holes->ChangeResourcesEvent.Subscribe(this, &StorageHeap::UpdateModels);
    SetCurCount(CurCount());
    KeepItemToEat();
}

// Having been eaten, the piece comes back here and not to a spawner.
void StorageHeap::KeepItemToEat()
{
    const Ref<ItemSpawnInfo> spawnInfo = itemToEat ? itemToEat->GetComponent<ItemSpawnInfo>() : nullptr;
    if (!spawnInfo)
        return;
    const auto args = std::make_shared<SpawnArgs>();
    const SceneObject& piece = spawnInfo->Object();
    // Parent and place are taken now, while the piece still lies in its heap.
    args->unspawnCallback = [itemToEatParent = piece.Parent(), place = piece.Local()](SpawnInfo& info) {
        info.Object().SetParent(itemToEatParent);
        // The nearest heap is judged by where its piece lies.
        info.Object().SetLocal(place);
    };
    spawnInfo->InitSpawn(args);
}

void StorageHeap::UpdateModels()
{
    const int pointsPerModel = itemToEat ? itemToEat->StoragePoints() : 1;
    const int count = CurCount();
    // A model shows as soon as its first point is there: at 5 points each, a count of 11 shows
    // three, for 0, 5 and 10.
    for (int index = 0; index < MeshObjsParent->ChildCount(); ++index)
        MeshObjsParent->Child(index).SetActive(index * pointsPerModel < count);
    ChangeHeapCountEvent.Raise();
}

int StorageHeap::SetCurCount(int count)
{
    // With 9 of 10 held, a request for 12 stores 10 and answers 1, so a boosted deposit reports
    // just what fitted.
    const int before = std::exchange(Store().curCount, Clamp(count, 0, Store().maxCount));
    UpdateModels();
    return CurCount() - before;
}

bool StorageHeap::TryDeposit(const Item& item)
{
    if (item.Type() != type || CurCount() >= maxCount)
        return false;
    const HolesManager& holes = *Managers::holes;
    if (itemToEat) {
        ReportDeposit(SetCurCount(CurCount() + itemToEat->StoragePoints()));
    } else if (HasAny(type, ItemType::Branch | ItemType::Hay)
               && holes.IsStatueBuilt(ConstructionType::Forest_Tree_Statue)) {
        ReportDeposit(SetCurCount(CurCount() + holes.tree_branchHayBoost));
    } else {
        // A full heap was turned away above, so this one fits.
        ReportDeposit(1);
        SetCurCount(CurCount() + 1);
        ++Managers::service->storageResBrought;
    }
    return true;
}

void StorageHeap::ReportDeposit(int amount) const
{
    Oskren::Input::FireQuestEvent(QuestEventType::AddItem, CollectQEA{type, amount});
    Oskren::Input::FireAchievementEvent(AchievementType::CollectItem, ItemAchievementEventArgs{type, amount});
}

Ref<Food> StorageHeap::TryGetFood()
{
    if (!itemToEat || CurCount() <= 0)
        return nullptr;
    itemToEat->Object().SetActive(true);
    // A piece of 3 points from a heap of 2 takes only 2, and UndoGetFood gives back those 2.
    lastStoragePoints = -SetCurCount(CurCount() - itemToEat->StoragePoints());
    return itemToEat;
}

HolesManager::StorageRes& StorageHeap::Store() const
{
    HolesManager::StorageRes* store = Managers::holes->FindStore(type);
    if (!store)
        throw Error("the burrows have no store for the heap of " + NameOf(type));
    return *store;
}

void Storage::ShowLevel()
{
    ShowOnly(buildingGOs, CurUpgrade());
    // Searched after the switch, to find the heaps of the level now shown.
    heaps = GetComponentsInChildren<StorageHeap>();
}

bool Storage::TryDeposit(const Item& item)
{
    for (const Ref<StorageHeap>& heap : heaps) {
        // The first heap of the kind decides, even when it is full.
        if (heap->Type() == item.Type())
            return heap->TryDeposit(item);
    }
    return false;
}
