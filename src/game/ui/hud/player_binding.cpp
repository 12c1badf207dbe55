/*
 * Binds interface components to the player through the player manager, and logs the name of any
 * that lacks a part.
 */
#include "game/ui/hud/player_binding.h"

#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

void PlayerBoundUI::OnInitializeUI()
{
    Managers::player->BindToPlayer(this, &PlayerBoundUI::OnPlayerSpawned);
}

void PlayerBoundUI::LogMissingPart(const std::string& name)
{
    Log::Error("Null ref: " + name);
}
