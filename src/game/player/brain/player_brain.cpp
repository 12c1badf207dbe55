/*
 * Reads the input once a frame and turns it into commands or direct calls to the player's parts.
 * Commands go through ExecuteCommand, which refuses them while another is running; building,
 * summoning and the family's errands skip that gate. Each frame runs attack, movement, actions,
 * undo and then the clock of the running command. Button flags are shared static state, cleared as
 * they are read, with attack and the lasting wish to sleep as exceptions.
 */
#include "game/player/brain/player_brain.h"

#include "engine/scene/reflection.h"
#include "engine/system/input.h"
#include "game/core/input.h"
#include "game/core/messenger.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/brain/family_commands.h"
#include "game/player/brain/player_commands.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_teleporter.h"
#include "game/world/burrow/builders.h"

REGISTER_COMPONENT(PlayerBrain)

using Oskren::Input;

namespace {

/// Reads a button's flag and clears it: a press that is refused is lost.
bool Take(bool& flag)
{
    return std::exchange(flag, false);
}

/// The brain runs on under a window that stops the clock, since the building windows give it orders.
bool IsPaused()
{
    return Time::Scale() == 0;
}

bool WasStruck(const std::string& key)
{
    // Keys are ignored while the clock is stopped, but button flags are not: Take(flag) works
    // under a pause too.
    return Keys::WentDown(key) && !IsPaused();
}

bool Take(bool& flag, const std::string& key)
{
    // The flag is taken first, so it is cleared whether or not the key went down in the same
    // frame.
    return Take(flag) || WasStruck(key);
}

} // namespace

void PlayerBrain::OnStart()
{
    // Wakes the parts before the commands are made, because some commands read their intervals
    // from those parts as they are built.
    Object().SendMessage("Init");
    _damageTaker = GetComponent<PlayerDamageTaker>();
    _holeBuilder = GetComponent<PlayerHoleBuilder>();
    _nestBuilder = GetComponent<PlayerNestBuilder>();
    _wifeKeeper = GetComponent<PlayerWifeKeeper>();
    _famController = GetComponent<PlayerFamilyController>();
    _teleporter = GetComponent<PlayerTeleporter>();
    MakeCommands();
    // Comes last, so that whoever hears of the player finds its commands already in place.
    Messenger<SceneObject&>::Broadcast(Oskren::GameEvent::PLAYER_SPAWNED, Object());
}

void PlayerBrain::MakeCommands()
{
    SceneObject& player = Object();
    attackCommand = std::make_unique<PlayerAttackCommand>(player);
    moveCommand = std::make_unique<PlayerMoveCommand>(player);
    jumpCommand = std::make_unique<PlayerJumpCommand>(player);
    pickDropCommand = std::make_unique<PlayerPickDropCommand>(player);
    eatCommand = std::make_unique<PlayerEatCommand>(player);
    sleepCommand = std::make_unique<PlayerSleepCommand>(player);
    getWifeCommand = std::make_unique<PlayerGetWifeCommand>(player);
    giveGiftCommand = std::make_unique<PlayerGiveGiftCommand>(player);
    drinkCommand = std::make_unique<PlayerDrinkCommand>(player);
    makeChildCommand = std::make_unique<PlayerMakeChildCommand>(player);
    giveFoodCommand = std::make_unique<PlayerGiveFoodCommand>(player);
    ruinCommand = std::make_unique<PlayerRuinCommand>(player);
    diggCommand = std::make_unique<PlayerDiggCommand>(player);
    teleportCommand = std::make_unique<PlayerTeleportCommand>(player);
}

void PlayerBrain::OnFrame()
{
    // The return also skips CurCommandUpdate(), so a running command does not advance while the
    // mouse is dead.
    if (_damageTaker->IsDead()) {
        // Other presses wait, but the door that a dying mouse stood at is far from where it comes back.
        Input::isTeleportPressed = Input::isSceneChangePressed = false;
        return;
    }
    // The button holds its flag for as long as it is pressed.
    if (Input::isAttackPressed || WasStruck(attackButtonCode))
        ExecuteCommand(*attackCommand);
    ReadMovement();
    ReadActions();
    // Read after the actions, so an undo in the same frame can cancel a command that has only just
    // started.
    if (Take(Input::isUndoPressed, undoButtonCode))
        UndoCurCommand();
    CurCommandUpdate();
}

void PlayerBrain::ReadMovement()
{
    // The move command's TryStart() accepts every time, so a failure here means that another
    // command is running. The move is then told to undo itself in each frame of the block.
    if (!ExecuteCommand(*moveCommand))
        moveCommand->TryUndo();
    if (Take(Input::isJumpPressed, jumpButtonCode))
        ExecuteCommand(*jumpCommand);
}

/// The order settles which of two presses in one frame wins. What is not a command is never blocked by one.
void PlayerBrain::ReadActions()
{
    if (Take(Input::isPickDropPressed, pickDropButtonCode))
        ExecuteCommand(*pickDropCommand);
    if (Take(Input::isEatPressed, eatButtonCode))
        ExecuteCommand(*eatCommand);
    ReadBuilding();
    ReadSleep();
    ReadCourting();
    if (Take(Input::isDrinkPressed))
        ExecuteCommand(*drinkCommand);
    ReadFamily();
    // The flag is taken before the pause is checked, so a press under a pause is lost and does not
    // fire later.
    if (Take(Input::isSceneChangePressed) && !IsPaused())
        _teleporter->TryChangeScene();
    if (Take(Input::isRuinPressed))
        ExecuteCommand(*ruinCommand);
    if (Take(Input::isMakeRuinPressed))
        _famController->TryMakeRuin();
    if (Take(Input::isDiggPressed))
        ExecuteCommand(*diggCommand);
    if (Take(Input::isTeleportPressed))
        ExecuteCommand(*teleportCommand);
}

void PlayerBrain::ReadBuilding()
{
    if (Take(Input::isUpgradePressed))
        _holeBuilder->TryUpgrade();
    if (Take(Input::isNestUpgradePressed))
        _nestBuilder->TryUpgrade();
    if (Take(Input::isNestRepairPressed))
        _nestBuilder->TryRepair();
}

void PlayerBrain::ReadSleep()
{
    // Returns before the flag is read, so a press made under a pause is kept until the clock runs
    // again.
    if (IsPaused())
        return;
    // A worn-out mouse keeps trying until it can.
    const bool wantsSleep = Take(Input::isSleepPressed) || Input::isSleepAction;
    // Only a sleep that has really begun clears the lasting wish; a refused one is tried again
    // next frame.
    if (wantsSleep && ExecuteCommand(*sleepCommand))
        Input::isSleepAction = false;
}

void PlayerBrain::ReadCourting()
{
    if (Take(Input::isGetWifePressed))
        ExecuteCommand(*getWifeCommand);
    if (Take(Input::isSummonFamilyPressed))
        _wifeKeeper->TrySummonFamilyInHole();
    if (Take(Input::isGiveGiftPressed))
        ExecuteCommand(*giveGiftCommand);
}

void PlayerBrain::ReadFamily()
{
    if (Take(Input::isMakeEatPressed))
        _famController->TryMakeEat();
    if (Take(Input::isMakeDrinkPressed))
        _famController->TryMakeDrink();
    if (Take(Input::isSummonWifePressed))
        _famController->TrySummonWife();
    if (Take(Input::isSummonChildPressed))
        _famController->TrySummonChild();
    if (Take(Input::isUnsummonPressed))
        _famController->Unsummon();
    if (Take(Input::isMakeChildPressed))
        ExecuteCommand(*makeChildCommand);
    if (Take(Input::isGiveFoodPressed))
        ExecuteCommand(*giveFoodCommand);
}

bool PlayerBrain::ExecuteCommand(PlayerCommand& command)
{
    // The running check comes first because TryExecute() would already start the action.
    // curCommand changes only on success, so a refused command leaves it as it was.
    if (IsCommandExecuting() || !command.TryExecute())
        return false;
    curCommand = &command;
    commandExecuteEvent.Raise(command);
    return true;
}

void PlayerBrain::UndoCurCommand()
{
    // TryUndo() ends the command, so CurCommandUpdate() finds nothing running later in the frame
    // and the interrupt event is raised once.
    if (IsCommandExecuting() && curCommand->IsUndoable() && curCommand->TryUndo())
        commandInterruptEvent.Raise(*curCommand);
}

void PlayerBrain::CurCommandUpdate()
{
    // Instant commands stop here: they never count as running and so raise no interrupt event.
    if (!IsCommandExecuting())
        return;
    curCommand->Advance(Time::Delta());
    if (!curCommand->IsExecuting())
        commandInterruptEvent.Raise(*curCommand);
}
