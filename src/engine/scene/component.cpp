/*
 * Drives a component's life from two switches, its own `enabled` flag and its object's activity.
 * `FollowObject` compares them with what has been done so far and runs the hooks that are due.
 * Delayed calls and destruction are handed to the `Stage`.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_type.h"
#include "engine/scene/routine_task.h"
#include "engine/scene/stage.h"
#include "engine/system/error.h"
#include "engine/system/log.h"

void Component::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) != value && object)
        FollowObject();
}

void Component::DestroyComponent()
{
    Stage::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (object->IsActive())
        return RoutineTask::Start(*this, std::move(routine));
    Log::Error("A routine cannot start on the inactive object " + object->Path());
    return {};
}

void Component::CallLater(std::string_view operation, float seconds)
{
    // Checked now, so that a misspelt name throws at the caller and not when the delay is over.
    if (!FindOperation(*this, operation))
        throw Error(TypeNameOf(*this) + " has no operation " + std::string(operation));
    Stage::Get().CallLater(*this, operation, seconds);
}

void Component::CancelCalls(std::string_view operation)
{
    Stage::Get().CancelCalls(*this, operation);
}

/// Brings the component in line with its object. Hooks may change either, so every step looks afresh.
void Component::FollowObject()
{
    const auto isPresent = [&] { return object->IsActive() && !isDestroyed; };
    // The flag is set before the hook runs, so a nested call from inside `OnCreate` cannot create
    // twice.
    if (isPresent() && !std::exchange(created, true))
        Guarded([&] { OnCreate(); });
    if (live == (isPresent() && enabled))
        return;
    // Flipped before the hook: if `OnEnable` disables the component, the nested call sees it live
    // and runs `OnDisable`.
    live = !live;
    if (live)
        Stage::Get().NoteEnabled(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}
