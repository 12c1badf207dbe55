#pragma once

#include "game/world/chores/ruin_item.h"
#include "game/world/spawning/spawner.h"

/// Keeps up the things to gnaw, wherever the mouse is.
class RuinItemSpawner : public Spawner {
public:
    struct RuinSpawnItem : SpawnStock {
        RuinItemType type = RuinItemType::None;
        MORE_FIELDS(SpawnStock, type)
    };

private:
    void OnStart() override;
    void OnFrame() override;
    void TrySpawn(RuinSpawnItem& item);

    std::vector<RuinSpawnItem> spawnItems;
    MORE_FIELDS(Spawner, spawnItems)
};

/// Keeps up the snow heaps, on points that the mouse is not standing near.
class SnowHeapSpawner : public Spawner {
    void OnStart() override;
    void OnFrame() override;
    void TrySpawn();

    SpawnStock heaps;
    std::vector<Ref<SpawnPoint>> spawnPoints;
    MORE_FIELDS(Spawner, heaps)
};
