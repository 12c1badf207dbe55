/*
 * Turns the player's level into the modifier by which animals scale their own chance to attack.
 */
#include "game/wildlife/ai_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

#include <algorithm>

REGISTER_COMPONENT(AIManager)

int AIManager::CurPlayerLvl() const
{
    return Managers::player->levelingData.curLevel;
}

float AIManager::CurCommonAggro() const
{
    const auto level = static_cast<float>(CurPlayerLvl());
    const auto gap = [level](const AggroRange& range) {
        // Zero inside the band, else the levels missing to its nearer end: level 12 against 5 to
        // 10 gives 2. On a tie the earlier band wins.
        return std::max({range.minPlayerLvl - level, level - range.maxPlayerLvl, 0.0f});
    };
    return aggroRanges.empty() ? 1 : std::ranges::min(aggroRanges, {}, gap).aggroModifier;
}
