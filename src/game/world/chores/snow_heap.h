#pragma once

#include "engine/scene/component.h"
#include "game/world/spawning/respawnable.h"

class ModelRenderer;

/// A heap that rises out of the winter ground and sinks back as it is dug. The collider's object is its body.
class SnowHeap : public Component, public IRespawnable {
public:
    /// Sinks the heap, calls `endAction` and removes the heap. The digger runs it as a routine of its own.
    Routine Digging(float duration, std::function<void()> endAction);
    void SelfDestroy();
    void OnRespawn() override;

private:
    Routine Spawning();
    void Lift(float height);
    void SetShown(bool shown);

    Ref<ModelRenderer> myRend;
    Ref<Collider> myCol;
    float heapHeight = 3;
    float spawnDuration = 1;
    bool isSpawning = false;
    FIELDS(myRend, myCol, heapHeight, spawnDuration, isSpawning)
};
