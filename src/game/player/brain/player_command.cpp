/*
 * Runs the life of a command: TryStart opens it, Advance counts its time and TryUndo may end it
 * early. Events are raised only after the start or stop has succeeded.
 */
#include "game/player/brain/player_command.h"

#include "game/player/motion/player_move.h"

PlayerCommand::PlayerCommand(SceneObject& player, float interval, Undoable canUndo)
    : executeInterval(interval)
    , playerMove(player.GetComponent<PlayerMove>())
    , playerGO(player)
    , undoable(canUndo)
{
}

bool PlayerCommand::TryExecute()
{
    if (!TryStart())
        return false;
    OnExecute();
    return true;
}

bool PlayerCommand::TryUndo()
{
    if (!isExecute || !TryStop())
        return false;
    OnUndo();
    return true;
}

void PlayerCommand::Advance(float seconds)
{
    // With an interval of 2 and steps of 0.5, the fourth call reaches 2.0 and ends the command.
    executeCooldown += seconds;
    if (executeCooldown >= executeInterval)
        isExecute = false;
}

void PlayerCommand::OnExecute()
{
    isExecute = executeInterval > 0;
    executeCooldown = 0;
    executeEvent.Raise();
}

void PlayerCommand::OnUndo()
{
    isExecute = false;
    undoEvent.Raise();
}
