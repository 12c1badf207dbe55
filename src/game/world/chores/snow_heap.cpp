/*
 * Raises a snow heap when it spawns and lowers it when it is dug, moving the collider's object in
 * equal steps. Digging ends in SelfDestroy, and a respawn shows again what digging had hidden.
 */
#include "game/world/chores/snow_heap.h"

#include "engine/graphics/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/world/spawning/scaling.h"
#include "game/world/spawning/spawn_info.h"

REGISTER_COMPONENT(SnowHeap)

void SnowHeap::OnRespawn()
{
    // Starts heapHeight down, the distance that Spawning then lifts it.
    myCol->Object().SetLocalPosition({0, -heapHeight, 0});
    SetShown(true);
    StartRoutine(Spawning());
}

Routine SnowHeap::Spawning()
{
    isSpawning = true;
    const int steps = StepsIn(spawnDuration);
    for (int step = 0; step < steps; ++step) {
        // With a height of 3 and 50 steps, each lifts 0.06.
        Lift(heapHeight / static_cast<float>(steps));
        co_await NextStep();
    }
    isSpawning = false;
}

Routine SnowHeap::Digging(float duration, std::function<void()> endAction)
{
    const Ref<SnowHeap> self = this;
    const int steps = StepsIn(duration);
    for (int step = 0; step < steps; ++step) {
        Lift(-heapHeight / static_cast<float>(steps));
        co_await NextStep();
        // If the heap went away in the meantime, endAction is not called.
        if (!self)
            co_return;
    }
    endAction();
    SetShown(false);
    SelfDestroy();
}

void SnowHeap::SelfDestroy()
{
    Object().SetActive(false);
    UnspawnOrDestroy(Object());
}

void SnowHeap::Lift(float height)
{
    myCol->Object().SetPosition(myCol->Position() + worldUp * height);
}

void SnowHeap::SetShown(bool shown)
{
    myRend->SetEnabled(shown);
    myCol->SetEnabled(shown);
}
