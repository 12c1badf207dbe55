/*
 * Passes a respawn on to an object's parts through their shared interface.
 */
#include "game/world/spawning/respawnable.h"

#include "engine/scene/component.h"

void RespawnParts(SceneObject& object)
{
    for (const Ref<IRespawnable>& part : object.GetComponents<IRespawnable>())
        part->OnRespawn();
}
