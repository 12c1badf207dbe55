/*
 * Cheerfulness is stored in the player manager as a fraction from 0 to 1, and the code here turns
 * it into points of _maxCheerful and back. Frame ticks, sleep and respawn change it through
 * CheerfulChange, which clamps, stores, raises the event and, at zero, sets the global sleep flag.
 * The trigger callbacks separately remember the nest in reach, which the sleep gain does not
 * consult.
 */
#include "game/player/needs/player_sleeper.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/needs/need_timer.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/nest_boost.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/nest.h"

REGISTER_COMPONENT(PlayerSleeper)

void PlayerSleeper::Init()
{
    _damageTaker = GetComponent<PlayerDamageTaker>();
    myAggro = GetComponent<PlayerAgressor>();
}

void PlayerSleeper::OnFrame()
{
    if (IsTickDue(cheerfulDecCooldown, cheerfulDecInterval) && !_damageTaker->IsDead())
        CheerfulChange(CheerfulDecValue());
}

float PlayerSleeper::CurCheerful() const
{
    return Managers::player->curCheerfulPercent * _maxCheerful;
}

float PlayerSleeper::CheerfulDecValue() const
{
    const HolesManager& holes = *Managers::holes;
    const float boost = Managers::player->IsPlayerInForest()
        ? HomeNestBoost(holes.forestNest2_CheerfulBoost, holes.forestNest3_CheerfulBoost)
        : HomeNestBoost(holes.houseNest2_CheerfulBoost, holes.houseNest3_CheerfulBoost);
    // The result is added to the current value, so a drain is negative: a boost of -0.25 would
    // turn -2 into -1.5.
    return cheerfulDecValue * (1 + boost);
}

void PlayerSleeper::CheerfulChange(float amount)
{
    Managers::player->curCheerfulPercent = Clamp(CurCheerful() + amount, 0.0f, _maxCheerful) / _maxCheerful;
    CheerfulChangeEvent.Raise();
    // The exact comparison works because the clamp yields a true 0 for anything at or below it.
    if (CurCheerful() == 0)
        Oskren::Input::isSleepAction = true;
}

bool PlayerSleeper::TrySleep()
{
    if (_damageTaker->IsDead() || (myAggro && myAggro->IsAggro()))
        return false;
    // Gains are percentages: 70 with a maximum of 200 adds 140 points before the clamp.
    CheerfulChange(SleepGain() * _maxCheerful / 100);
    SleepEvent.Raise();
    Oskren::Input::FireQuestEvent(QuestEventType::GetSleep);
    return true;
}

float PlayerSleeper::SleepGain() const
{
    if (!HasAny(Managers::player->CurLocation(), HoleMask))
        return sleepOutsideNestInc;
    return Managers::holes->IsNestIntact(HomeNest()) ? sleepInNestInc : sleepInBrokenNestInc;
}

void PlayerSleeper::OnRespawn()
{
    Oskren::Input::isSleepAction = false;
    // Tops up to half and never lowers: with a maximum of 100, 20 gains 30 while 60 is left alone.
    if (const float missing = _maxCheerful / 2 - CurCheerful(); missing > 0)
        CheerfulChange(missing);
}

Ref<Nest> PlayerSleeper::NestOf(const Collider& collider) const
{
    return collider.Object().GetLayer() == nestLayer ? collider.GetComponent<Nest>() : nullptr;
}

void PlayerSleeper::OnTriggerEnter(Collider& other)
{
    if (const auto nest = NestOf(other)) {
        nearNest = nest;
        NearNestEvent.Raise();
    }
}

void PlayerSleeper::OnTriggerExit(Collider& other)
{
    if (NestOf(other)) {
        nearNest = nullptr;
        NearNestEvent.Raise();
    }
}
