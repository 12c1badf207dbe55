/*
 * Heat is a fraction in the player manager, scaled here to points of _maxHeat. Outside summer,
 * ticks apply one amount in the open forest and another elsewhere. ChangeHeat caps gains and hands
 * a loss greater than what is left to Freeze, which empties the heat and deals damage.
 */
#include "game/player/needs/player_warm_body.h"

#include "engine/graphics/model_renderer.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/needs/need_timer.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/world/season_manager.h"

#include <algorithm>

REGISTER_COMPONENT(PlayerWarmBody)

void PlayerWarmBody::Init()
{
    damageTaker = GetComponent<PlayerDamageTaker>();
    // Adding a whole maximum fills the heat from any level, since ChangeHeat caps the sum.
    Managers::season->ChangeSeasonEvent.Subscribe(this, [this] { ChangeHeat(_maxHeat); });
    if (Managers::season->curSeason == SeasonType::Winter)
        ShowSnow();
}

void PlayerWarmBody::OnFrame()
{
    if (Managers::season->curSeason == SeasonType::Summer)
        return;
    const bool isInTheOpen = Managers::player->CurLocation() == LocationType::Forest;
    if (IsTickDue(curCooldown, isInTheOpen ? heatDecInterval : heatIncInterval))
        ChangeHeat(isInTheOpen ? heatDecValue : heatIncValue);
}

float PlayerWarmBody::CurHeat() const
{
    return Managers::player->curHeatPercent * _maxHeat;
}

void PlayerWarmBody::ChangeHeat(float amount)
{
    const float before = CurHeat();
    // Reaching 0 exactly is an ordinary change: 5 with -5 stores 0, while 5 with -6 freezes.
    if (before + amount < 0) {
        Freeze();
        return;
    }
    const float after = std::min(before + amount, _maxHeat);
    if (after == before)
        return;
    Managers::player->curHeatPercent = after / _maxHeat;
    ChangeHeatEvent.Raise();
    ShowSnow();
    Oskren::Input::FireQuestEvent(QuestEventType::GetWarm);
}

void PlayerWarmBody::Freeze()
{
    // The exchange returns the old heat, so the event is raised when the heat runs out but not on
    // later freezes at 0.
    if (std::exchange(Managers::player->curHeatPercent, 0.0f) > 0)
        ChangeHeatEvent.Raise();
    damageTaker->TakeDamage(this, healthDecValue, false);
}

void PlayerWarmBody::ShowSnow()
{
    const float heat = CurHeat();
    // Both ends are inclusive, so the first band listed wins where two meet. Heat outside them all
    // keeps the present texture.
    const auto decal = std::ranges::find_if(
        snowDecals, [&](const DecalText& band) { return band.minVal <= heat && heat <= band.maxVal; });
    if (decal != snowDecals.end())
        meshRend->SetSnow(decal->texture);
}

void PlayerWarmBody::OnRespawn()
{
    if (CurHeat() < _maxHeat / 2)
        ChangeHeat(_maxHeat / 2);
}
