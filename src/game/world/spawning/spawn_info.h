#pragma once

#include "engine/scene/component.h"

class SpawnInfo;
class SpawnPoint;
class SpawnPointMeta;

/// Tells a spawned object how to give itself back.
struct SpawnArgs {
    virtual ~SpawnArgs() = default;

    std::function<void(SpawnInfo&)> unspawnCallback;
};

/// The arguments of something that stands on a spawn point.
struct ItemSpawnArgs : SpawnArgs {
    SpawnPointMeta* mySpawnPoint = nullptr;
    std::function<void(SpawnPointMeta&)> PickItemCallback;
};

struct SnowHeapSIArgs : SpawnArgs {
    Ref<SpawnPoint> mySpawnPoint;
};

/// On every spawnable template: keeps the arguments of the current spawn.
class SpawnInfo : public Component {
public:
    void InitSpawn(std::shared_ptr<SpawnArgs> spawnArgs) { args = std::move(spawnArgs); }
    /// Reports that the object is done. One that no spawner placed has nobody to tell.
    void Unspawn();

    /// Null before the first spawn, or when the arguments are of another kind.
    template <class Kind>
    Kind* Args() const
    {
        return dynamic_cast<Kind*>(args.get());
    }

private:
    std::shared_ptr<SpawnArgs> args;
};

class ItemSpawnInfo : public SpawnInfo {};
class SnowHeapSpawnInfo : public SpawnInfo {};

/// Gives an object back through its spawn info, or destroys it when it has none.
void UnspawnOrDestroy(SceneObject& object);
