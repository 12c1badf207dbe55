/*
 * Holds the player's commands and the single slot that says which one ran last. The commands are
 * public so that other code can reach their events and state, while starting them through the
 * brain stays private. OnStart builds everything, and OnFrame then drives it.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/player/brain/player_command.h"

class PlayerDamageTaker;
class PlayerFamilyController;
class PlayerHoleBuilder;
class PlayerNestBuilder;
class PlayerTeleporter;
class PlayerWifeKeeper;

/// Wakes the player's parts, then turns keys and buttons into commands, of which one can run at a time.
class PlayerBrain : public Component {
public:
    /// A command has started; moving does so every frame.
    Event<PlayerCommand&> commandExecuteEvent;
    /// The running command has ended or was cancelled.
    Event<PlayerCommand&> commandInterruptEvent;

    // This and the commands below are null until OnStart() has run, and the brain owns them.
    std::unique_ptr<PlayerCommand> attackCommand;
    std::unique_ptr<PlayerCommand> moveCommand;
    std::unique_ptr<PlayerCommand> jumpCommand;
    std::unique_ptr<PlayerCommand> pickDropCommand;
    std::unique_ptr<PlayerCommand> eatCommand;
    std::unique_ptr<PlayerCommand> sleepCommand;
    std::unique_ptr<PlayerCommand> getWifeCommand;
    std::unique_ptr<PlayerCommand> makeChildCommand;
    std::unique_ptr<PlayerCommand> giveGiftCommand;
    std::unique_ptr<PlayerCommand> drinkCommand;
    std::unique_ptr<PlayerCommand> giveFoodCommand;
    std::unique_ptr<PlayerCommand> ruinCommand;
    std::unique_ptr<PlayerCommand> diggCommand;
    std::unique_ptr<PlayerCommand> teleportCommand;

    // Both tests are needed: curCommand is null before the first command, and it keeps pointing at
    // one that has ended.
    bool IsCommandExecuting() const { return curCommand && curCommand->IsExecuting(); }

private:
    void OnStart() override;
    void OnFrame() override;

    void MakeCommands();
    void ReadMovement();
    void ReadActions();
    void ReadBuilding();
    void ReadSleep();
    void ReadCourting();
    void ReadFamily();
    bool ExecuteCommand(PlayerCommand& command);
    void UndoCurCommand();
    void CurCommandUpdate();

    Ref<PlayerDamageTaker> _damageTaker;
    Ref<PlayerHoleBuilder> _holeBuilder;
    Ref<PlayerNestBuilder> _nestBuilder;
    Ref<PlayerWifeKeeper> _wifeKeeper;
    Ref<PlayerFamilyController> _famController;
    Ref<PlayerTeleporter> _teleporter;
    // Points at one of the commands owned above and owns nothing itself. It is replaced only when
    // another command succeeds.
    PlayerCommand* curCommand = nullptr;

    // The key names are listed in FIELDS below, unlike the commands and the part references, which
    // OnStart() sets.
    std::string jumpButtonCode = "Space";
    std::string attackButtonCode = "V";
    std::string pickDropButtonCode = "E";
    std::string eatButtonCode = "R";
    std::string undoButtonCode = "Escape";
    FIELDS(jumpButtonCode, attackButtonCode, pickDropButtonCode, eatButtonCode, undoButtonCode)
};
