#pragma once

#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"

/// The bedroom nest on the side of the world where the player is.
inline ConstructionType HomeNest()
{
    return Managers::player->IsPlayerInForest() ? ConstructionType::Forest_Bedroom_Nest
                                                : ConstructionType::House_Bedroom_Nest;
}

/// Whichever boost that nest's level has earned, or 0.
inline float HomeNestBoost(float atLevelTwo, float atLevelThree)
{
    const int upgrade = Managers::holes->LevelOf(HomeNest());
    return upgrade == 1 ? atLevelTwo : upgrade == 2 ? atLevelThree : 0;
}
