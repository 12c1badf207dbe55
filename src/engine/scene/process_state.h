#pragma once

/// At namespace scope, names work that puts some process-wide state back as it was at the start.
struct OnProcessReset {
    explicit OnProcessReset(void (*reset)());
};

/// Runs when an engine ends, after its last object is gone, so that a test can quit and start again.
void ResetProcessState();

/// The one process-wide `T`, made afresh for every run of the game: `ProcessWide<State> state; state->count++;`
template <class T>
class ProcessWide {
public:
    T& operator*() const { return Instance(); }
    T* operator->() const { return &Instance(); }

private:
    static T& Instance()
    {
        if (!instance) [[unlikely]] {
            static const OnProcessReset reset([] {
                delete instance;
                instance = nullptr;
            });
            instance = new T();
        }
        return *instance;
    }

    static inline T* instance = nullptr;
};
