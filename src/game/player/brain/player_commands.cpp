/*
 * Binds each of the player's actions to the part that performs it. TryStart first checks the
 * movement state where the action needs it, then lets the part accept or refuse. Commands that
 * take time get their interval from that same part, so the block on other commands lasts as long
 * as the part says. Eating, drinking and gnawing can be undone, and their TryStop passes the undo
 * on to the part.
 */
#include "game/player/brain/player_commands.h"

#include "game/core/input.h"
#include "game/player/actions/player_digger.h"
#include "game/player/actions/player_picker.h"
#include "game/player/actions/player_ruiner.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/motion/player_move.h"
#include "game/player/needs/player_eater.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/player_teleporter.h"
#include "game/world/items/food.h"

// The base is built before the members, so the interval is asked of the player's component and not
// of playerDamageDealer. The same holds for the other timed commands.
PlayerAttackCommand::PlayerAttackCommand(SceneObject& player)
    : PlayerCommand(player.GetComponent<PlayerDamageDealer>()->AttackInterval(), Undoable::No)
    , playerDamageDealer(player.GetComponent<PlayerDamageDealer>())
    , playerMove(player.GetComponent<PlayerMove>())
{
}

bool PlayerAttackCommand::TryStart()
{
    return playerMove->isJumpHeight && playerDamageDealer->TryAttack();
}

PlayerMoveCommand::PlayerMoveCommand(SceneObject& player)
    : playerMove(player.GetComponent<PlayerMove>())
{
}

bool PlayerMoveCommand::TryStart()
{
    // The axes are read anew on each start, and since starting never fails, the brain can run this
    // every frame.
    playerMove->Move(Oskren::Input::VertAxis());
    playerMove->Rotate(Oskren::Input::HorAxis());
    return true;
}

void PlayerMoveCommand::HoldStill()
{
    playerMove->Move(0);
    playerMove->Rotate(0);
}

PlayerJumpCommand::PlayerJumpCommand(SceneObject& player)
    : playerMove(player.GetComponent<PlayerMove>())
{
}

bool PlayerJumpCommand::TryStart()
{
    return playerMove->TryJump();
}

PlayerPickDropCommand::PlayerPickDropCommand(SceneObject& player)
    : playerPicker(player.GetComponent<PlayerPicker>())
    , playerMove(player.GetComponent<PlayerMove>())
{
}

bool PlayerPickDropCommand::TryStart()
{
    // The storage comes first; otherwise a mouse standing at one would drop its load on the
    // ground. TryPick() needs an empty mouth and TryDrop() a full one, so at most one of those two
    // can act. A refused deposit falls through to a plain drop.
    return playerMove->isJumpHeight
        && (playerPicker->TryDropInStorage() || playerPicker->TryPick() || playerPicker->TryDrop());
}

PlayerEatCommand::PlayerEatCommand(SceneObject& player)
    : PlayerCommand(player.GetComponent<PlayerEater>()->EatInterval(), Undoable::Yes)
    , playerPicker(player.GetComponent<PlayerPicker>())
    , playerEater(player.GetComponent<PlayerEater>())
    , playerMove(player.GetComponent<PlayerMove>())
{
}

bool PlayerEatCommand::TryStart()
{
    if (!playerMove->isJumpHeight)
        return false;
    // With an empty mouth, food lying near is picked up first, the earliest arrival before the
    // others. Things that are not food are passed over.
    if (!playerPicker->IsItemPicked())
        playerPicker->TryPick([](Item& item) { return dynamic_cast<Food*>(&item) != nullptr; });
    // Asked again because the pick may just have filled the mouth. The heap is tried only if it is
    // still empty.
    return playerPicker->IsItemPicked() ? playerEater->TryEat() : playerEater->TryEatFromHeap();
}

bool PlayerEatCommand::TryStop()
{
    // Heap food is never the picked item, so the eater is asked which kind of meal to cancel. If
    // that undo is refused, the command runs on.
    return playerEater->IsEatingFromHeap() ? playerEater->TryUndoEatFromHeap() : playerEater->UndoEat();
}

PlayerSleepCommand::PlayerSleepCommand(SceneObject& player)
    : playerMove(player.GetComponent<PlayerMove>())
    , playerSleeper(player.GetComponent<PlayerSleeper>())
{
}

bool PlayerSleepCommand::TryStart()
{
    // A true result is what lets the brain drop its lasting wish to sleep.
    return playerMove->isJumpHeight && playerSleeper->TrySleep();
}

PlayerDrinkCommand::PlayerDrinkCommand(SceneObject& player)
    : PlayerCommand(player.GetComponent<PlayerEater>()->DrinkInterval(), Undoable::Yes)
    , playerEater(player.GetComponent<PlayerEater>())
    , playerMove(player.GetComponent<PlayerMove>())
{
}

bool PlayerDrinkCommand::TryStart()
{
    return playerMove->isGrounded && playerEater->TryDrink();
}

bool PlayerDrinkCommand::TryStop()
{
    return playerEater->TryUndoDrink();
}

// The interval is the same duration that PlayerRuiner gives to the item's routine, so command and
// gnawing are timed alike.
PlayerRuinCommand::PlayerRuinCommand(SceneObject& player)
    : PlayerCommand(player.GetComponent<PlayerRuiner>()->RuinDuration(), Undoable::Yes)
    , playerMove(player.GetComponent<PlayerMove>())
    , playerRuiner(player.GetComponent<PlayerRuiner>())
{
}

bool PlayerRuinCommand::TryStart()
{
    return playerMove->isGrounded && playerRuiner->TryRuin();
}

bool PlayerRuinCommand::TryStop()
{
    return playerRuiner->TryUndoRuin();
}

PlayerDiggCommand::PlayerDiggCommand(SceneObject& player)
    : PlayerCommand(player.GetComponent<PlayerDigger>()->DiggDuration(), Undoable::No)
    , playerMove(player.GetComponent<PlayerMove>())
    , playerDigger(player.GetComponent<PlayerDigger>())
{
}

bool PlayerDiggCommand::TryStart()
{
    return playerMove->isGrounded && playerDigger->TryDigg();
}

PlayerTeleportCommand::PlayerTeleportCommand(SceneObject& player)
    : playerTeleporter(player.GetComponent<PlayerTeleporter>())
{
}

bool PlayerTeleportCommand::TryStart()
{
    // No movement state is checked here; the teleporter alone decides.
    return playerTeleporter->TryTeleport();
}
