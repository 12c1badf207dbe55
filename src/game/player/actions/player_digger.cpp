/*
 * Starts a dig when a heap is in reach and pays for it as it goes. The triggers set and clear
 * nearHeap, TryDigg starts the routine on it, and the heap's own routine calls back to OnDug,
 * which changes the body heat and gives experience.
 */
#include "game/player/actions/player_digger.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/needs/player_warm_body.h"
#include "game/player/player_manager.h"
#include "game/world/chores/snow_heap.h"

REGISTER_COMPONENT(PlayerDigger)

bool PlayerDigger::TryDigg()
{
    if (!CanDigg())
        return false;
    // The routine takes its heap from nearHeap, so it has to start before the next line clears
    // that field. With nearHeap null, CanDigg() refuses a second dig until a trigger sets a heap
    // again.
    StartRoutine(Digging());
    SetNearHeap(nullptr);
    return true;
}

Routine PlayerDigger::Digging()
{
    isDigging = true;
    animator->SetBool("isDigging", true);
    Routine scoops = nearHeap->Digging(diggDuration, [this] { OnDug(); });
    co_await scoops;
    animator->SetBool("isDigging", false);
    isDigging = false;
}

void PlayerDigger::OnDug()
{
    GetComponent<PlayerWarmBody>()->ChangeHeat(warmDecValue);
    Managers::player->levelingData.ExpGain(expPerDigg);
}

void PlayerDigger::SetNearHeap(SnowHeap* heap)
{
    nearHeap = heap;
    NearHeapEvent.Raise();
}

void PlayerDigger::OnTriggerEnter(Collider& other)
{
    if (const auto heap = other.GetComponentInParent<SnowHeap>())
        SetNearHeap(heap);
}

void PlayerDigger::OnTriggerExit(Collider& other)
{
    // Leaving some other heap must not clear the one the mouse has reached since.
    if (nearHeap && other.GetComponentInParent<SnowHeap>() == nearHeap)
        SetNearHeap(nullptr);
}
