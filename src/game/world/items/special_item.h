#pragma once

#include "engine/graphics/gizmo.h"
#include "engine/scene/template.h"
#include "game/world/items/item.h"
#include "game/world/spawning/spawn_point.h"

/// A house object worth stealing. There are only so many, so one that is left lying returns to its place.
class SpecialItem : public Item {
    void OnStart() override;
    void DroppedLifetimeOver() override;
    bool CanBeLeftBehind() const override { return false; }
    // Hiding it for its distance would cut its way back short.
    bool IsRenderHeld() const override { return isReturning; }

    bool isReturning = false;
    Vec3 startPos{0};
    Quat startRot = noRotation;
};

/// Places the house objects that have not been used yet, and retires a kind once enough of it has been.
class SpecialItemSpawner : public Component, public IGizmoSource {
public:
    struct SpawnItem {
        ItemType type = ItemType::None;
        /// When so many have been used, the rest vanish for good.
        int disableCount = 0;
        Asset<Template> prefab;
        Ref<SceneObject> spawnPointsParent;
        std::vector<SpawnPointMeta> spawnPointsMeta;
        std::vector<Ref<SceneObject>> busyObjs;
        FIELDS(type, disableCount, prefab, spawnPointsParent)
    };

private:
    void OnStart() override;
    void FitUsingState() const;
    void Spawn(size_t kind, size_t point);
    void Unspawn(size_t kind, size_t point);
    void DrawGizmos(GizmoLines& lines) const override;

    std::vector<SpawnItem> spawnItems;
    Ref<SceneObject> objectPool;
    FIELDS(spawnItems, objectPool)
};
