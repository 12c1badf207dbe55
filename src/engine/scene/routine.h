#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineTask;

/// What a routine waits for: `co_await Seconds(2);`
struct Wait {
    enum class For { Frame, Step, GameTime, RealTime };

    For what;
    float seconds = 0;
};

inline Wait NextFrame()
{
    return {Wait::For::Frame};
}

/// The next physics step.
inline Wait NextStep()
{
    return {Wait::For::Step};
}

inline Wait Seconds(float seconds)
{
    return {Wait::For::GameTime, seconds};
}

/// Goes on counting while the game's clock stands still.
inline Wait RealSeconds(float seconds)
{
    return {Wait::For::RealTime, seconds};
}

/// Work that waits, begun with `Component::StartRoutine`. A routine can also `co_await` another one, which then
/// runs as part of it.
///
/// g++ 12 miscompiles `co_await` inside conditions and with temporaries that own memory: keep it a statement of its
/// own, and put such a call in a local first. Take parameters by value, and never write a capturing coroutine lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner) { return await_transform(inner); }
        std::suspend_always await_transform(Routine& inner);
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept
        : handle(std::exchange(other.handle, {}))
    {
    }
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

private:
    friend struct RoutineTask;
    explicit Routine(Handle coroutine)
        : handle(coroutine)
    {
    }

    Handle handle;
};

/// A started routine. It reads as none once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> started)
        : task(std::move(started))
    {
    }

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Safe on a routine that has ended or never began, and from inside the routine, which runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};
