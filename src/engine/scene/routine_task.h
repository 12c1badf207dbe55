#pragma once

#include "engine/scene/component.h"

/// A started routine, with the routines it is waiting inside and what it is waiting for.
struct RoutineTask {
    static RoutineHandle Start(Component& owner, Routine routine);
    static void ResumeAfterStep();
    static void ResumeAfterFrame();

    bool IsAlive() const;
    void Push(Routine routine);
    void WaitFor(Wait wait);

    bool isStopped = false;

private:
    bool IsDue() const;
    void Resume();

    Ref<Component> owner;
    unsigned generation = 0;
    /// The innermost is last.
    std::vector<Routine> stack;
    bool isWaiting = false;
    Wait::For waitingFor = Wait::For::Frame;
    std::int64_t sinceFrame = 0;
    double until = 0;
};
