/*
 * Runs coroutines as tasks, each with a stack of routines of which only the innermost is resumed.
 * An awaited wait or inner routine just changes the task and suspends; the loop in `Resume` then
 * decides whether to return or to go on at once. Step waits are resumed by one pass and all others
 * by the frame pass, which also drops dead tasks. The list alone owns the tasks between passes, so
 * handles expire when it lets go.
 */
#include "engine/scene/process_state.h"
#include "engine/scene/routine_task.h"
#include "engine/system/log.h"

namespace {

struct Tasks : std::vector<std::shared_ptr<RoutineTask>> {};
ProcessWide<Tasks> tasks;

/// Without it, rounding would make a wait of six whole frames last seven.
constexpr double slack = 1e-5;

} // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait)
{
    task->WaitFor(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& inner)
{
    // No wait is noted, so the loop in `Resume` enters the inner routine at once.
    task->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const
{
    const auto running = task.lock();
    return running && running->IsAlive();
}

void RoutineHandle::Stop()
{
    // Only marked here; the task stays listed until the end of the next frame pass.
    if (const auto running = task.lock())
        running->isStopped = true;
}

RoutineHandle RoutineTask::Start(Component& owner, Routine routine)
{
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->generation = owner.routineGeneration;
    task->Push(std::move(routine));
    tasks->push_back(task);
    // Runs up to the first wait before the caller gets its handle.
    task->Resume();
    return RoutineHandle(task);
}

void RoutineTask::ResumeAfterStep()
{
    // Routines that begin during the pass are appended, and wait for the next one.
    for (size_t i = 0, count = tasks->size(); i < count; ++i) {
        RoutineTask& task = *(*tasks)[i];
        if (task.waitingFor == Wait::For::Step && task.IsAlive())
            task.Resume();
    }
}

void RoutineTask::ResumeAfterFrame()
{
    for (size_t i = 0, count = tasks->size(); i < count; ++i) {
        // Refers to the task and not to its slot, because a routine that starts another may make
        // the list reallocate.
        RoutineTask& task = *(*tasks)[i];
        if (task.IsDue() && task.IsAlive())
            task.Resume();
    }
    // Erased after the loop, since erasing within it would shift the indexes.
    std::erase_if(*tasks, [](const auto& task) { return !task->IsAlive(); });
}

bool RoutineTask::IsAlive() const
{
    // Changing the owner's `routineGeneration` ends all the routines it started before.
    return !isStopped && !stack.empty() && owner && owner->routineGeneration == generation;
}

void RoutineTask::Push(Routine routine)
{
    routine.handle.promise().task = this;
    stack.push_back(std::move(routine));
}

void RoutineTask::WaitFor(Wait wait)
{
    isWaiting = true;
    waitingFor = wait.what;
    sinceFrame = Time::FrameCount();
    until = (wait.what == Wait::For::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - slack;
}

bool RoutineTask::IsDue() const
{
    // A wait never ends in the frame it began, so even zero seconds last until the next frame.
    if (waitingFor == Wait::For::Step || sinceFrame == Time::FrameCount())
        return false;
    return (waitingFor == Wait::For::RealTime ? Time::RealNow() : Time::Now()) >= until;
}

void RoutineTask::Resume()
{
    isWaiting = false;
    while (!isWaiting && !stack.empty()) {
        // A copy of the handle, because awaiting an inner routine grows the stack during `resume`.
        const Routine::Handle innermost = stack.back().handle;
        innermost.resume();
        if (!innermost.done())
            continue;
        // A failure ends the whole task; the outer routines are not resumed and cannot catch it.
        if (const std::exception_ptr failure = innermost.promise().failure) {
            isStopped = true;
            Guarded([&] { std::rethrow_exception(failure); });
            return;
        }
        // The outer routine goes on in the next turn of the loop, without losing a frame.
        stack.pop_back();
    }
}
