#pragma once

#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_manager.h"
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

/// On the forest side, the boosts to speed that the mouse shares with whoever follows it.
inline float FamilySpeedBoost()
{
    const SkinManager& skins = *Managers::skin;
    const HolesManager& holes = *Managers::holes;
    float boost = HomeNestBoost(holes.forestNest2_SpeedBoost, holes.forestNest3_SpeedBoost);
    if (skins.IsWorn(SkinType::Ghost))
        boost += skins.ghost_speedBoost;
    if (skins.IsWorn(SkinType::Home))
        boost += skins.home_forestSpeedBoost;
    if (holes.IsStatueBuilt(ConstructionType::Forest_Velunor_Statue))
        boost += holes.velunor_SpeedBoost;
    return boost;
}
