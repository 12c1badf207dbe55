#pragma once

#include "game/core/input.h"
#include "game/player/actions/player_digger.h"
#include "game/player/actions/player_picker.h"
#include "game/player/actions/player_ruiner.h"
#include "game/player/brain/player_command.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/motion/player_move.h"
#include "game/player/needs/player_eater.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/player_teleporter.h"
#include "game/world/items/food.h"

/// Bites, and stands still until the next bite is ready.
class PlayerAttackCommand : public PlayerCommand {
public:
    explicit PlayerAttackCommand(SceneObject& player)
        : PlayerCommand(player, player.GetComponent<PlayerDamageDealer>()->AttackInterval(), Undoable::No)
    {
    }

private:
    bool TryStart() override { return playerMove->isJumpHeight && playerDamageDealer->TryAttack(); }

    Ref<PlayerDamageDealer> playerDamageDealer = Part<PlayerDamageDealer>();
};

/// Runs and turns by the joystick or the keys.
class PlayerMoveCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

    /// Holds the mouse still for a frame. There is nothing to cancel.
    bool TryUndo() override
    {
        Steer(0, 0);
        return false;
    }

private:
    bool TryStart() override
    {
        Steer(Oskren::Input::VertAxis(), Oskren::Input::HorAxis());
        return true;
    }

    void Steer(float vertAxis, float horAxis)
    {
        playerMove->Move(vertAxis);
        playerMove->Rotate(horAxis);
    }
};

/// Jumps.
class PlayerJumpCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override { return playerMove->TryJump(); }
};

/// Stores what is carried, or picks something up, or drops it: whichever works first.
class PlayerPickDropCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override
    {
        return playerMove->isJumpHeight
            && (playerPicker->TryDropInStorage() || playerPicker->TryPick() || playerPicker->TryDrop());
    }

    Ref<PlayerPicker> playerPicker = Part<PlayerPicker>();
};

/// Eats what is in the paws, else what lies near, else from a heap.
class PlayerEatCommand : public PlayerCommand {
public:
    explicit PlayerEatCommand(SceneObject& player)
        : PlayerCommand(player, player.GetComponent<PlayerEater>()->EatInterval(), Undoable::Yes)
    {
    }

private:
    bool TryStart() override
    {
        if (!playerMove->isJumpHeight)
            return false;
        if (!playerPicker->IsItemPicked())
            playerPicker->TryPick([](Item& item) { return dynamic_cast<Food*>(&item) != nullptr; });
        return playerPicker->IsItemPicked() ? playerEater->TryEat() : playerEater->TryEatFromHeap();
    }

    bool TryStop() override
    {
        return playerEater->IsEatingFromHeap() ? playerEater->TryUndoEatFromHeap() : playerEater->UndoEat();
    }

    Ref<PlayerPicker> playerPicker = Part<PlayerPicker>();
    Ref<PlayerEater> playerEater = Part<PlayerEater>();
};

/// Sleeps on the spot.
class PlayerSleepCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override { return playerMove->isJumpHeight && playerSleeper->TrySleep(); }

    Ref<PlayerSleeper> playerSleeper = Part<PlayerSleeper>();
};

/// Drinks from the water within reach.
class PlayerDrinkCommand : public PlayerCommand {
public:
    explicit PlayerDrinkCommand(SceneObject& player)
        : PlayerCommand(player, player.GetComponent<PlayerEater>()->DrinkInterval(), Undoable::Yes)
    {
    }

private:
    bool TryStart() override { return playerMove->isGrounded && playerEater->TryDrink(); }
    bool TryStop() override { return playerEater->TryUndoDrink(); }

    Ref<PlayerEater> playerEater = Part<PlayerEater>();
};

/// Gnaws the first thing within reach.
class PlayerRuinCommand : public PlayerCommand {
public:
    explicit PlayerRuinCommand(SceneObject& player)
        : PlayerCommand(player, player.GetComponent<PlayerRuiner>()->RuinDuration(), Undoable::Yes)
    {
    }

private:
    bool TryStart() override { return playerMove->isGrounded && playerRuiner->TryRuin(); }
    bool TryStop() override { return playerRuiner->TryUndoRuin(); }

    Ref<PlayerRuiner> playerRuiner = Part<PlayerRuiner>();
};

/// Digs a snow heap; it cannot be cancelled.
class PlayerDiggCommand : public PlayerCommand {
public:
    explicit PlayerDiggCommand(SceneObject& player)
        : PlayerCommand(player, player.GetComponent<PlayerDigger>()->DiggDuration(), Undoable::No)
    {
    }

private:
    bool TryStart() override { return playerMove->isGrounded && playerDigger->TryDigg(); }

    Ref<PlayerDigger> playerDigger = Part<PlayerDigger>();
};

/// Goes through the door that the mouse stands in.
class PlayerTeleportCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override { return playerTeleporter->TryTeleport(); }

    Ref<PlayerTeleporter> playerTeleporter = Part<PlayerTeleporter>();
};
