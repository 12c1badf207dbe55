#pragma once

#include "game/player/brain/player_command.h"

class SceneObject;
class PlayerDamageDealer;
class PlayerDigger;
class PlayerEater;
class PlayerMove;
class PlayerPicker;
class PlayerRuiner;
class PlayerSleeper;
class PlayerTeleporter;

/// Bites, and stands still until the next bite is ready.
class PlayerAttackCommand : public PlayerCommand {
public:
    explicit PlayerAttackCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerDamageDealer> playerDamageDealer;
    Ref<PlayerMove> playerMove;
};

/// Runs and turns by the joystick or the keys.
class PlayerMoveCommand : public PlayerCommand {
public:
    explicit PlayerMoveCommand(SceneObject& player);

    void HoldStill();

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
};

/// Jumps.
class PlayerJumpCommand : public PlayerCommand {
public:
    explicit PlayerJumpCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
};

/// Stores what is carried, or picks something up, or drops it: whichever works first.
class PlayerPickDropCommand : public PlayerCommand {
public:
    explicit PlayerPickDropCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerPicker> playerPicker;
    Ref<PlayerMove> playerMove;
};

/// Eats what is in the paws, else what lies near, else from a heap.
class PlayerEatCommand : public PlayerCommand {
public:
    explicit PlayerEatCommand(SceneObject& player);

private:
    bool TryStart() override;
    bool TryStop() override;

    Ref<PlayerPicker> playerPicker;
    Ref<PlayerEater> playerEater;
    Ref<PlayerMove> playerMove;
};

/// Sleeps on the spot.
class PlayerSleepCommand : public PlayerCommand {
public:
    explicit PlayerSleepCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
    Ref<PlayerSleeper> playerSleeper;
};

/// Drinks from the water within reach.
class PlayerDrinkCommand : public PlayerCommand {
public:
    explicit PlayerDrinkCommand(SceneObject& player);

private:
    bool TryStart() override;
    bool TryStop() override;

    Ref<PlayerEater> playerEater;
    Ref<PlayerMove> playerMove;
};

/// Gnaws the first thing within reach.
class PlayerRuinCommand : public PlayerCommand {
public:
    explicit PlayerRuinCommand(SceneObject& player);

private:
    bool TryStart() override;
    bool TryStop() override;

    Ref<PlayerMove> playerMove;
    Ref<PlayerRuiner> playerRuiner;
};

/// Digs a snow heap; it cannot be cancelled.
class PlayerDiggCommand : public PlayerCommand {
public:
    explicit PlayerDiggCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
    Ref<PlayerDigger> playerDigger;
};

/// Goes through the door that the mouse stands in.
class PlayerTeleportCommand : public PlayerCommand {
public:
    explicit PlayerTeleportCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerTeleporter> playerTeleporter;
};
