#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

class PlayerMove;

/// One action of the player. With an interval it counts as running for that long, and blocks all the others.
class PlayerCommand {
public:
    explicit PlayerCommand(SceneObject& player)
        : PlayerCommand(player, 0, Undoable::No)
    {
    }
    PlayerCommand(const PlayerCommand&) = delete;
    PlayerCommand& operator=(const PlayerCommand&) = delete;
    virtual ~PlayerCommand() = default;

    Event<> executeEvent;
    Event<> undoEvent;
    /// Seconds; 0 for a command that is over at once.
    const float executeInterval;

    bool IsExecuting() const { return isExecute; }
    bool IsUndoable() const { return undoable == Undoable::Yes; }

    bool TryExecute();
    /// Cancels a running command that allows it.
    virtual bool TryUndo();
    void Advance(float seconds);

protected:
    enum class Undoable { No, Yes };

    PlayerCommand(SceneObject& player, float interval, Undoable canUndo);

    template <class T>
    Ref<T> Part() const
    {
        return playerGO.GetComponent<T>();
    }

    Ref<PlayerMove> playerMove;

private:
    /// Checks the command's gate and starts its action.
    virtual bool TryStart() = 0;
    virtual bool TryStop() { return false; }

    void OnExecute();
    void OnUndo();

    SceneObject& playerGO;
    Undoable undoable;
    float executeCooldown = 0;
    bool isExecute = false;
};
