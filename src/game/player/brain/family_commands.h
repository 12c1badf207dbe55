/*
 * Defines the family actions as instant commands. They inherit the constructor that takes only the
 * player, which sets an interval of 0, so they never count as running, block nothing and cannot be
 * undone. PlayerCommand::TryExecute() calls TryStart(), and its result tells whether the action
 * was accepted.
 */
#pragma once

#include "game/family/player_child_keeper.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/brain/player_command.h"
#include "game/player/motion/player_move.h"

/// Marries the wild mouse within reach.
class PlayerGetWifeCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override { return playerMove->isGrounded && playerWifeKeeper->TryGetWife(); }

    // Part() reads the player stored in the base, which is built before this initializer runs.
    Ref<PlayerWifeKeeper> playerWifeKeeper = Part<PlayerWifeKeeper>();
};

/// Gives the spouse a gift. On a walk she first comes over for it, unless she is busy.
class PlayerGiveGiftCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override
    {
        // Checked before she is called, so that she does not come over when there is no gift to
        // give.
        if (!playerMove->isJumpHeight || !playerWifeKeeper->CanGiveGift())
            return false;
        return playerFamContr->TryCall([keeper = playerWifeKeeper] { keeper->TryGiveGift(); })
            || playerWifeKeeper->TryGiveGift();
    }

    Ref<PlayerWifeKeeper> playerWifeKeeper = Part<PlayerWifeKeeper>();
    Ref<PlayerFamilyController> playerFamContr = Part<PlayerFamilyController>();
};

/// Starts a family.
class PlayerMakeChildCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override { return playerMove->isGrounded && playerChildKeeper->TryMakeChild(); }

    Ref<PlayerChildKeeper> playerChildKeeper = Part<PlayerChildKeeper>();
};

/// Feeds the baby.
class PlayerGiveFoodCommand : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;

private:
    bool TryStart() override { return playerMove->isGrounded && playerChildKeeper->TryGiveFood(); }

    Ref<PlayerChildKeeper> playerChildKeeper = Part<PlayerChildKeeper>();
};
