/*
 * Keeps up the stocks of things to gnaw and of snow heaps. On each frame WantsAnother runs a
 * stock's clock, and when it agrees, a free point is picked by chance and one thing is placed
 * there. A snow heap's point is marked busy until the heap is unspawned.
 */
#include "game/world/chores/chore_spawners.h"

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(RuinItemSpawner, SnowHeapSpawner)

namespace {

// Advances the stock's clock, and answers whether to spawn one now.
bool WantsAnother(SpawnStock& stock)
{
    if (!stock.IsDue() && !stock.IsShort()) {
        stock.nextSpawnCooldown += Time::Delta();
        return false;
    }
    // The clock restarts even if the stock is full or no free point turns up, so the next try
    // waits again unless the stock is short.
    stock.nextSpawnCooldown = 0;
    return !stock.IsFull();
}

// Each free point takes over from the choice so far on the toss of a coin, so the last points are the likeliest.
template <class Point, class IsBusy>
Point* WalkToFreePoint(std::vector<Point>& points, IsBusy isBusy)
{
    Point* choice = nullptr;
    for (Point& point : points) {
        // The first free point needs no toss, so a sole one is sure to be taken. Of three, the
        // chances are 1/4, 1/4 and 1/2.
        if (!std::invoke(isBusy, point) && (!choice || Random::Value() < 0.5f))
            choice = &point;
    }
    return choice;
}

} // namespace

void RuinItemSpawner::OnStart()
{
    for (RuinSpawnItem& item : spawnItems) {
        item.spawnPointsMeta = RecordSpawnPoints(*item.spawnPointsParent);
        // The clock counts up, so it starts out as if the interval had already passed.
        item.nextSpawnCooldown = item.nextSpawnInterval;
    }
}

void RuinItemSpawner::OnFrame()
{
    for (RuinSpawnItem& item : spawnItems) {
        if (WantsAnother(item))
            TrySpawn(item);
    }
}

void RuinItemSpawner::TrySpawn(RuinSpawnItem& item)
{
    if (SpawnPointMeta* point = WalkToFreePoint(item.spawnPointsMeta, &SpawnPointMeta::IsBusy))
        SpawnAt(item, *point);
}

void SnowHeapSpawner::OnStart()
{
    spawnPoints = SpawnPointsUnder(*heaps.spawnPointsParent);
    heaps.nextSpawnCooldown = heaps.nextSpawnInterval;
}

void SnowHeapSpawner::OnFrame()
{
    if (WantsAnother(heaps))
        TrySpawn();
}

void SnowHeapSpawner::TrySpawn()
{
    const Ref<SpawnPoint>* choice = WalkToFreePoint(spawnPoints, &SpawnPoint::IsBusy);
    if (!choice)
        return;
    SpawnPoint& point = **choice;
    const auto args = std::make_shared<SnowHeapSIArgs>();
    args->mySpawnPoint = point;
    args->unspawnCallback = [this](SpawnInfo& info) {
        // The point is forgotten and freed only when OnUnspawn answers true.
        if (OnUnspawn(heaps, info))
            std::exchange(info.Args<SnowHeapSIArgs>()->mySpawnPoint, nullptr)->SetIsBusy(false);
    };
    point.SetIsBusy(true);
    Place(heaps, point.Position(), point.Object().Rotation(), args);
}
