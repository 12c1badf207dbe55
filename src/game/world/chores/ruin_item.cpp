/*
 * Takes a thing from whole through gnawed to ruined and on to its removal. When its steps are
 * done, Ruining swaps the models and starts the wait for the removal; a respawn makes the thing
 * whole again.
 */
#include "game/world/chores/ruin_item.h"

#include "engine/graphics/particles.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/world/spawning/scaling.h"
#include "game/world/spawning/spawn_info.h"

REGISTER_COMPONENT(RuinItem)

void RuinItem::OnRespawn()
{
    SetRuined(false);
}

Routine RuinItem::Ruining(float duration, std::function<void(RuinItem&)> OnSuccess)
{
    if (isRuined)
        co_return;
    const Ref<RuinItem> self = this;
    // With the collider off, nobody else can start on it.
    Col->SetEnabled(false);
    isStopped = false;
    ShowGnawing(true);
    for (int left = StepsIn(duration); left > 0; --left) {
        co_await NextStep();
        // The item may be gone when the routine resumes, so that is tested before a member is
        // read.
        if (!self || isStopped)
            co_return;
    }
    // The callback runs while IsRuined is still false.
    OnSuccess(*this);
    SetRuined(true);
    StartRoutine(RemoveLater());
}

void RuinItem::UndoRuining()
{
    Col->SetEnabled(true);
    // Ruining sees this at its next step and ends without the callback.
    isStopped = true;
    isRuined = false;
    ShowGnawing(false);
}

void RuinItem::SetRuined(bool value)
{
    isRuined = value;
    GoodObj->SetActive(!value);
    RuinedObj->SetActive(value);
    Col->SetEnabled(true);
    ShowGnawing(false);
}

void RuinItem::ShowGnawing(bool isGnawed)
{
    if (gnawEffect && isGnawed)
        gnawEffect->Play();
    else if (gnawEffect)
        gnawEffect->Stop();
}

Routine RuinItem::RemoveLater()
{
    co_await Seconds(ruinedUnspawnInterval);
    UnspawnOrDestroy(Object());
}
