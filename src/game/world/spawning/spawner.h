#pragma once

#include "engine/graphics/gizmo.h"
#include "game/world/spawning/pool.h"
#include "game/world/spawning/spawn_point.h"

/// One kind of thing that a spawner keeps between a least and a greatest number.
struct SpawnStock {
    Asset<Template> prefab;
    Ref<SceneObject> spawnPointsParent;
    int minItemsCount = 0;
    int maxItemsCount = 0;
    float nextSpawnInterval = 0;
    float nextSpawnCooldown = 0;
    std::vector<SpawnPointMeta> spawnPointsMeta;
    Pool pool;
    /// Follows the pool.
    int curItemsCount = 0;

    bool IsShort() const { return curItemsCount < minItemsCount; }
    bool IsFull() const { return curItemsCount >= maxItemsCount; }
    bool IsDue() const { return nextSpawnCooldown >= nextSpawnInterval; }

    FIELDS(prefab, spawnPointsParent, curItemsCount, minItemsCount, maxItemsCount, nextSpawnInterval, nextSpawnCooldown)
};

/// The base of the spawners that place pooled objects on spawn points.
class Spawner : public Component {
protected:
    /// The point is busy until the object is unspawned, wherever the object has been carried by then.
    void SpawnAt(SpawnStock& stock, SpawnPointMeta& point);
    void Place(SpawnStock& stock, Vec3 position, Quat rotation, std::shared_ptr<SpawnArgs> args);
    /// False when the object is not one of the stock's busy ones.
    bool OnUnspawn(SpawnStock& stock, SpawnInfo& info);

private:
    /// The object that was spawned at this point has been picked up.
    virtual void OnPicked(SpawnPointMeta& /*point*/) {}

    Ref<SceneObject> objectPool;
    FIELDS(objectPool)
};

/// A spawner that stocks the points around the mouse, and lets a point rest after its item was picked up.
class RestingSpawner : public Spawner, public IGizmoSource {
protected:
    void OnStart() override;
    /// Runs once, as soon as there is a player.
    virtual void SetUp(SceneObject& player) = 0;
    /// Takes the stock's points and fills it to its minimum.
    void Prepare(SpawnStock& stock);

    /// Spawning waits for the set-up, and pauses while the mouse is in a burrow.
    bool IsWorking() const;
    /// Fails when the stock is full or has no usable point in range. Either way its interval begins again.
    bool TrySpawn(SpawnStock& stock);
    void FillToMinimum(SpawnStock& stock);

private:
    void OnPicked(SpawnPointMeta& point) override { AddZeroPriority(point); }
    void AddZeroPriority(SpawnPointMeta& point);
    SpawnPointMeta* ChoosePoint(std::vector<SpawnPointMeta>& points) const;
    Routine RestPoints();

    float spawnRadius = 100;
    bool isFirstSpawnEnded = false;
    std::vector<SpawnPointMeta*> zeroPriorityPoints;
    MORE_FIELDS(Spawner, spawnRadius, isFirstSpawnEnded)
};
