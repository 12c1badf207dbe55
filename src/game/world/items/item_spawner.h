#pragma once

#include "game/world/item_type.h"
#include "game/world/spawning/spawner.h"

/// Keeps the world around the mouse stocked with food and materials.
class ItemSpawner : public RestingSpawner {
public:
    struct SpawnItem : SpawnStock {
        ItemType type = ItemType::None;
        /// The least time between two refills up to the minimum.
        float spawnMinInterval = 3;
        float spawnMinCooldown = 0;
        MORE_FIELDS(SpawnStock, type, spawnMinInterval, spawnMinCooldown)
    };

private:
    void SetUp(SceneObject& player) override;
    void OnFrame() override;
    void Restock(SpawnItem& item);
    void DrawGizmos(GizmoLines& lines) const override;

    std::vector<SpawnItem> spawnItems;
    MORE_FIELDS(RestingSpawner, spawnItems)
};
