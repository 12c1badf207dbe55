#pragma once

class SceneObject;

/// A part that has something to reset when its object is placed in the world, for the first time or again.
class IRespawnable {
public:
    virtual ~IRespawnable() = default;

    virtual void OnRespawn() = 0;
};

/// Calls every respawnable component of the object itself, in order.
void RespawnParts(SceneObject& object);
