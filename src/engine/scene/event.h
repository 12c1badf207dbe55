#pragma once

#include "engine/scene/ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

/// Calls `method` on `owner` with the arguments, or without them when it takes none.
template <class... Args, class Owner, class Handler>
std::function<void(Args...)> BindHandler(Owner* owner, Handler handler)
{
    return [=]([[maybe_unused]] Args... args) mutable {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            (void)owner;
            if constexpr (std::is_invocable_v<Handler, Args...>)
                handler(args...);
            else
                handler();
        } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
            (owner->*handler)(args...);
        } else {
            (owner->*handler)();
        }
    };
}

/// What every `Event` shares, whatever its arguments.
class Subscriptions {
public:
    /// Ends every subscription of this owner.
    void Unsubscribe(const Tracked* owner);

    /// Ends the owner's latest subscription of one of its operations.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        Remove(owner, KeyOf(method));
    }

    bool HasSubscribers() const;
    void Clear() { entries.reset(); }

protected:
    using Key = std::array<char, 2 * sizeof(void*)>;
    using Caller = std::function<void(void* arguments)>;

    template <class Handler>
    static Key KeyOf([[maybe_unused]] const Handler& handler)
    {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Handler>)
            std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }

    void Add(const Tracked* owner, Key key, Caller caller);
    void CallAll(void* arguments) const;

private:
    struct Entry;
    void Remove(const Tracked* owner, Key key);
    std::vector<Entry> LiveEntries() const;

    // Replaced whole at every change, so that a raise can keep the list it began with.
    std::shared_ptr<const std::vector<Entry>> entries;
};

/// Calls its handlers in subscription order, on a snapshot. A subscription ends when its owner is destroyed.
template <class... Args>
class Event : public Subscriptions {
public:
    /// The handler is an operation of the owner or any callable; it takes all the arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler)
    {
        Add(owner, KeyOf(handler), [call = BindHandler<Args...>(owner, handler)](void* arguments) {
            std::apply(call, *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }

    void Raise(Args... args) const
    {
        std::tuple<Args&...> arguments{args...};
        CallAll(&arguments);
    }
};
