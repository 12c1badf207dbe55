#pragma once

#include "game/player/brain/player_command.h"

class SceneObject;
class PlayerChildKeeper;
class PlayerFamilyController;
class PlayerMove;
class PlayerWifeKeeper;

/// Marries the wild mouse within reach.
class PlayerGetWifeCommand : public PlayerCommand {
public:
    explicit PlayerGetWifeCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
    Ref<PlayerWifeKeeper> playerWifeKeeper;
};

/// Gives the spouse a gift. On a walk she first comes over for it, unless she is busy.
class PlayerGiveGiftCommand : public PlayerCommand {
public:
    explicit PlayerGiveGiftCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
    Ref<PlayerWifeKeeper> playerWifeKeeper;
    Ref<PlayerFamilyController> playerFamContr;
};

/// Starts a family.
class PlayerMakeChildCommand : public PlayerCommand {
public:
    explicit PlayerMakeChildCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
    Ref<PlayerChildKeeper> playerChildKeeper;
};

/// Feeds the baby.
class PlayerGiveFoodCommand : public PlayerCommand {
public:
    explicit PlayerGiveFoodCommand(SceneObject& player);

private:
    bool TryStart() override;

    Ref<PlayerMove> playerMove;
    Ref<PlayerChildKeeper> playerChildKeeper;
};
