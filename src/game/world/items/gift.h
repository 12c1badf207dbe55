#pragma once

#include "game/world/items/item.h"
#include "game/world/spawning/spawner.h"

/// A courtship gift. While the mouse can marry, it waits however far the mouse goes.
class Gift : public Item {
    bool CanBeLeftBehind() const override;
};

/// Lays out gifts while the mouse can court a wife or has one, and on every point when courting begins.
class GiftSpawner : public RestingSpawner {
public:
    /// Keeps only the oldest gifts, as many as the maximum allows.
    void UnspawnExcessGifts();

private:
    void SetUp(SceneObject& player) override;
    void OnFrame() override;
    void CheckHaveWife();
    void DrawGizmos(GizmoLines& lines) const override { DrawSpawnPoints(gifts.spawnPointsMeta, lines); }

    SpawnStock gifts;
    /// Below the minimum, a gift comes after this part of the interval.
    float minCountSpawnFrequencyMulti = 0.2f;
    MORE_FIELDS(RestingSpawner, gifts, minCountSpawnFrequencyMulti)
};
