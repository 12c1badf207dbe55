#pragma once

#include "engine/scene/event.h"

/// One action of the player. With an interval it counts as running for that long, and blocks all the others.
class PlayerCommand {
public:
    PlayerCommand() = default;
    PlayerCommand(const PlayerCommand&) = delete;
    PlayerCommand& operator=(const PlayerCommand&) = delete;
    virtual ~PlayerCommand() = default;

    Event<> executeEvent;
    Event<> undoEvent;
    /// Seconds; 0 for a command that is over at once.
    const float executeInterval = 0;

    bool IsExecuting() const { return isExecute; }
    bool IsUndoable() const { return undoable == Undoable::Yes; }

    bool TryExecute();
    /// Cancels a running command that allows it.
    bool TryUndo();
    void Advance(float seconds);

protected:
    enum class Undoable { No, Yes };

    PlayerCommand(float interval, Undoable canUndo)
        : executeInterval(interval)
        , undoable(canUndo)
    {
    }

private:
    /// Checks the command's gate and starts its action.
    virtual bool TryStart() = 0;
    virtual bool TryStop() { return false; }

    void OnExecute();
    void OnUndo();

    Undoable undoable = Undoable::No;
    float executeCooldown = 0;
    bool isExecute = false;
};
