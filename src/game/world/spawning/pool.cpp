/*
 * Hands out objects by moving them between a free list and a busy list. `Fetch` takes the one that
 * has been free longest, and makes a new one only when none is free.
 */
#include "game/world/spawning/pool.h"

#include "game/world/spawning/respawnable.h"

SpawnInfo& Pool::Spawn(const Template& prefab, SceneObject& objectPool, Vec3 position, Quat rotation,
                       std::shared_ptr<SpawnArgs> args)
{
    SpawnInfo& info = Fetch(prefab, objectPool, position, rotation);
    // The arguments go in first, so that activation and `RespawnParts` run with those of the new
    // spawn in place.
    info.InitSpawn(std::move(args));
    busyObjs.emplace_back(info);
    info.Object().SetActive(true);
    RespawnParts(info.Object());
    return info;
}

SpawnInfo& Pool::Fetch(const Template& prefab, SceneObject& objectPool, Vec3 position, Quat rotation)
{
    if (freeObjs.empty())
        return *prefab.Instantiate(position, rotation, &objectPool).GetComponent<SpawnInfo>();
    SpawnInfo& info = *freeObjs.front();
    freeObjs.erase(freeObjs.begin());
    info.Object().SetPose(position, rotation);
    return info;
}

bool Pool::Unspawn(SpawnInfo& info, SceneObject& objectPool)
{
    // An object that went into `freeObjs` twice could be handed out twice, so one that is not busy
    // is turned away.
    if (std::erase(busyObjs, &info) == 0)
        return false;
    info.Object().SetActive(false);
    info.Object().SetParent(&objectPool);
    freeObjs.emplace_back(info);
    return true;
}
