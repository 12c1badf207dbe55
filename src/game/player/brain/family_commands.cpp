/*
 * Joins each family action to a condition on the mouse's movement state. The keepers do the work
 * and their result becomes the command's, so a refusal by either side means that the command has
 * not started.
 */
#include "game/player/brain/family_commands.h"

#include "game/family/player_child_keeper.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/motion/player_move.h"

PlayerGetWifeCommand::PlayerGetWifeCommand(SceneObject& player)
    : playerMove(player.GetComponent<PlayerMove>())
    , playerWifeKeeper(player.GetComponent<PlayerWifeKeeper>())
{
}

bool PlayerGetWifeCommand::TryStart()
{
    return playerMove->isGrounded && playerWifeKeeper->TryGetWife();
}

PlayerGiveGiftCommand::PlayerGiveGiftCommand(SceneObject& player)
    : playerMove(player.GetComponent<PlayerMove>())
    , playerWifeKeeper(player.GetComponent<PlayerWifeKeeper>())
    , playerFamContr(player.GetComponent<PlayerFamilyController>())
{
}

bool PlayerGiveGiftCommand::TryStart()
{
    if (!playerMove->isJumpHeight || !playerWifeKeeper->CanGiveGift())
        return false;
    // If TryCall() accepts, the gift is left to the callback and the command already counts as
    // started; the short circuit keeps it from being given here as well. If it refuses, the gift
    // is given at once. The callback holds its own copy of the keeper reference.
    return playerFamContr->TryCall([keeper = playerWifeKeeper] { keeper->TryGiveGift(); }) || playerWifeKeeper->TryGiveGift();
}

PlayerMakeChildCommand::PlayerMakeChildCommand(SceneObject& player)
    : playerMove(player.GetComponent<PlayerMove>())
    , playerChildKeeper(player.GetComponent<PlayerChildKeeper>())
{
}

bool PlayerMakeChildCommand::TryStart()
{
    return playerMove->isGrounded && playerChildKeeper->TryMakeChild();
}

PlayerGiveFoodCommand::PlayerGiveFoodCommand(SceneObject& player)
    : playerMove(player.GetComponent<PlayerMove>())
    , playerChildKeeper(player.GetComponent<PlayerChildKeeper>())
{
}

bool PlayerGiveFoodCommand::TryStart()
{
    return playerMove->isGrounded && playerChildKeeper->TryGiveFood();
}
