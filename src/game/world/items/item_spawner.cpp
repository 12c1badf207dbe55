/*
 * Stocks each kind of item on two independent timers: one limits how often a short stock is
 * refilled to its minimum, the other adds items at the regular interval.
 */
#include "game/world/items/item_spawner.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(ItemSpawner)

void ItemSpawner::SetUp(SceneObject& /*player*/)
{
    for (SpawnItem& item : spawnItems) {
        Prepare(item);
        // Starting with a full cooldown lets the first working frame refill without a wait.
        item.spawnMinCooldown = item.spawnMinInterval;
    }
}

void ItemSpawner::OnFrame()
{
    if (!IsWorking())
        return;
    for (SpawnItem& item : spawnItems)
        Restock(item);
}

void ItemSpawner::Restock(SpawnItem& item)
{
    if (item.spawnMinCooldown < item.spawnMinInterval)
        item.spawnMinCooldown += Time::Delta();
    // The cooldown stays full while the stock is sufficient, so a later shortage is met at once.
    if (item.spawnMinCooldown >= item.spawnMinInterval && item.IsShort()) {
        item.spawnMinCooldown = 0;
        FillToMinimum(item);
    }
    if (item.IsDue())
        TrySpawn(item);
    else
        item.nextSpawnCooldown += Time::Delta();
}

void ItemSpawner::DrawGizmos(GizmoLines& lines) const
{
    for (const SpawnItem& item : spawnItems)
        DrawSpawnPoints(item.spawnPointsMeta, lines);
}
