#include "game/wildlife/ai_manager.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

REGISTER_COMPONENT(AIManager)

int AIManager::CurPlayerLvl() const
{
    return Managers::player->levelingData.curLevel;
}

float AIManager::CurCommonAggro() const
{
    const auto level = static_cast<float>(CurPlayerLvl());
    for (const AggroRange& range : aggroRanges)
        if (range.minPlayerLvl <= level && level <= range.maxPlayerLvl)
            return range.aggroModifier;
    return aggroRanges.empty() ? 1 : aggroRanges.back().aggroModifier;
}
