/*
 * Puts house objects on their points and records in `specialItemsUsingState` which points are used
 * up. `OnStart` fits that table to the points before reading it, and the numbers captured in
 * `Spawn` lead `Unspawn` back to the same flag. Once enough points are used, the kind is marked
 * inactive and its objects are destroyed. An object left lying shrinks, moves to its start pose
 * and grows again.
 */
#include "game/world/items/special_item.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/world/by_type.h"
#include "game/world/items/items_manager.h"
#include "game/world/spawning/spawn_info.h"

#include <algorithm>

REGISTER_COMPONENT(SpecialItem, SpecialItemSpawner)

void SpecialItem::OnStart()
{
    Item::OnStart();
    // `DroppedLifetimeOver` sends the object back to this pose, so it has to be read before the
    // mouse carries it off.
    startPos = Position();
    startRot = Object().Rotation();
}

void SpecialItem::DroppedLifetimeOver()
{
    FireDestroyEvent();
    // `isDropped` is already false by now, so this flag alone keeps `UpdateRender` from replacing
    // the `Shrink` and losing the move home.
    isReturning = true;
    Shrink([this] {
        isReturning = false;
        Object().SetPose(startPos, startRot);
        Grow();
    });
}

void SpecialItemSpawner::OnStart()
{
    for (SpawnItem& item : spawnItems) {
        // The points must be taken before the next line destroys their parent.
        item.spawnPointsMeta = TakeSpawnPoints(*item.spawnPointsParent);
        item.spawnPointsParent->Destroy();
    }
    FitUsingState();
    const auto& used = Managers::items->specialItemsUsingState;
    for (size_t kind = 0; kind < used.size(); ++kind) {
        for (size_t point = 0; point < used[kind].size(); ++point) {
            if (!used[kind][point])
                Spawn(kind, point);
        }
    }
}

// A saved state that was made for other points means nothing here, so everything is put back.
void SpecialItemSpawner::FitUsingState() const
{
    std::vector<std::vector<bool>> unused;
    for (const SpawnItem& item : spawnItems)
        unused.emplace_back(item.spawnPointsMeta.size(), false);
    auto& saved = Managers::items->specialItemsUsingState;
    // One group that differs resets all: saved sizes of 3 and 2 against points of 3 and 4 clear
    // both groups.
    if (!std::ranges::equal(saved, unused, [](const auto& a, const auto& b) { return a.size() == b.size(); }))
        saved = unused;
}

void SpecialItemSpawner::Spawn(size_t kind, size_t point)
{
    SpawnItem& item = spawnItems[kind];
    SpawnPointMeta& place = item.spawnPointsMeta[point];
    SceneObject& object = item.prefab->Instantiate(place.pos, place.rot, objectPool);
    const auto args = std::make_shared<ItemSpawnArgs>();
    // This address points into `spawnPointsMeta`, which must therefore not be resized once objects
    // are placed.
    args->mySpawnPoint = &place;
    args->unspawnCallback = [this, kind, point](SpawnInfo&) { Unspawn(kind, point); };
    object.GetComponent<ItemSpawnInfo>()->InitSpawn(args);
    RespawnParts(object);
    item.busyObjs.emplace_back(object);
}

void SpecialItemSpawner::Unspawn(size_t kind, size_t point)
{
    const ItemType type = spawnItems[kind].type;
    std::vector<bool>& used = Managers::items->specialItemsUsingState[kind];
    // Only this group's flags are counted: with a limit of 3, its third used point retires the
    // kind in all groups.
    used[point] = true;
    // A kind may lie in several groups of points: its first group says when it runs out, and then all of it goes.
    if (std::count(used.begin(), used.end(), true) < FindByType(spawnItems, type)->disableCount)
        return;

    if (SpecialItemState* record = FindByType(Managers::items->specialItemsActiveState, type))
        record->state = false;
    for (SpawnItem& item : spawnItems) {
        if (item.type != type)
            continue;
        // Used objects stay in the list, inactive, so the test for active ones keeps their event
        // from being raised again.
        for (const Ref<SceneObject>& object : std::exchange(item.busyObjs, {})) {
            // Another one may lie within reach of the mouse, which must forget it.
            if (object->IsActive())
                object->GetComponent<Item>()->FireDestroyEvent();
            object->Destroy();
        }
    }
    // With all its flags set, `OnStart` places nothing for this group next time.
    used.assign(used.size(), true);
}

void SpecialItemSpawner::DrawGizmos(GizmoLines& lines) const
{
    for (const SpawnItem& item : spawnItems)
        DrawSpawnPoints(item.spawnPointsMeta, lines);
}
