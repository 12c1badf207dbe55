#include "game/world/spawning/spawn_info.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(ItemSpawnInfo, SnowHeapSpawnInfo)

void SpawnInfo::Unspawn()
{
    // The callback may spawn the object again, which replaces the arguments it lives in.
    const std::shared_ptr<SpawnArgs> current = args;
    if (current && current->unspawnCallback)
        current->unspawnCallback(*this);
}

void UnspawnOrDestroy(SceneObject& object)
{
    if (const Ref<SpawnInfo> info = object.GetComponent<SpawnInfo>())
        info->Unspawn();
    else
        object.Destroy();
}
