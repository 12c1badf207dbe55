/*
 * Health is stored in the player manager as a share of the maximum, so a change of skin, statue or
 * level rescales the current health instead of leaving it behind.
 */
#include "game/player/needs/player_damage_taker.h"

#include "engine/animation/animator.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"

REGISTER_COMPONENT(PlayerDamageTaker)

float PlayerDamageTaker::MaxHealth() const
{
    // Boosts add up rather than compound: 0.2 and 0.1 give a factor of 1.3.
    float factor = 1;
    if (Managers::skin->IsWorn(SkinType::Knight))
        factor += Managers::skin->knight_healthBoost;
    if (Managers::holes->IsStatueBuilt(ConstructionType::Forest_Heart_Statue))
        factor += Managers::holes->heart_HealthBoost;
    return maxHealth * factor;
}

float PlayerDamageTaker::CurHealth() const
{
    return Managers::player->curHealthPercent * MaxHealth();
}

void PlayerDamageTaker::SetCurHealth(float value)
{
    curHealth = value;
    Managers::player->curHealthPercent = value / MaxHealth();
}

float PlayerDamageTaker::ReduceTakedDamage(float inputDamage) const
{
    // Reductions compound: 0.5 and then 0.2 turn 100 damage into 40.
    if (Managers::skin->IsWorn(SkinType::Ghost))
        inputDamage *= 1 - Managers::skin->ghost_damageReduce;
    if (Managers::holes->IsStatueBuilt(ConstructionType::House_Mousetrap_Statue))
        inputDamage *= 1 - Managers::holes->mousetrap_TakeDamageReduce;
    return inputDamage;
}

void PlayerDamageTaker::OnRespawn()
{
    constexpr float revivedShare = 0.4f;
    Revive(revivedShare * MaxHealth());
}

void PlayerDamageTaker::OnLevelChange(int _curLvl)
{
    const auto growthAt = [&](int level) { return 1 + healthPerLvlMultiplier * static_cast<float>(level - 1); };
    // Undoes the old level's growth before applying the new one. With a multiplier of 0.1, 120 at
    // level 3 becomes 120 / 1.2 * 1.3 = 130 at level 4.
    maxHealth = maxHealth / growthAt(curLvl) * growthAt(_curLvl);
    curHealth = CurHealth();
    curLvl = _curLvl;
}
