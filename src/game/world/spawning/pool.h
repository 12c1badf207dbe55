#pragma once

#include "engine/scene/template.h"
#include "game/world/spawning/spawn_info.h"

/// A spawner's objects of one kind: those out in the world, and those that wait, inactive, to be used again.
class Pool {
public:
    /// Places the first free object, or else a new one made under `objectPool`, and respawns its parts.
    SpawnInfo& Spawn(const Template& prefab, SceneObject& objectPool, Vec3 position, Quat rotation,
                     std::shared_ptr<SpawnArgs> args);
    /// Puts an object away under `objectPool`. False, and nothing happens, unless it is one of the busy ones.
    bool Unspawn(SpawnInfo& info, SceneObject& objectPool);

    /// The oldest first.
    const std::vector<Ref<SpawnInfo>>& Busy() const { return busyObjs; }
    int BusyCount() const { return static_cast<int>(busyObjs.size()); }

private:
    SpawnInfo& Fetch(const Template& prefab, SceneObject& objectPool, Vec3 position, Quat rotation);

    std::vector<Ref<SpawnInfo>> freeObjs;
    std::vector<Ref<SpawnInfo>> busyObjs;
};
