#pragma once

#include "engine/scene/event.h"
#include "engine/system/error.h"

#include <string>

namespace Oskren::GameEvent {

inline constexpr const char* PLAYER_SPAWNED = "PLAYER_SPAWNED";
inline constexpr const char* PLAYER_DESTROY = "PLAYER_DESTROY";

} // namespace Oskren::GameEvent

enum class MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

/// The table of messages behind every `Messenger`. A message's listeners fix its arguments for as long as one lives.
namespace MessengerInternal {

inline constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;

struct ListenerException : Error {
    using Error::Error;
};

struct BroadcastException : Error {
    using Error::Error;
};

using Listeners = std::shared_ptr<Subscriptions>;

// Each gives the message's listeners, and throws if their signature is another.
/// `fresh` becomes the list of a message that has no listener yet.
Listeners ForAdding(const std::string& eventType, const std::type_info& signature, Listeners fresh);
Listeners ForRemoving(const std::string& eventType, const std::type_info& signature);
/// Null when nobody listens.
Listeners ForBroadcast(const std::string& eventType, const std::type_info& signature, MessengerMode mode);

} // namespace MessengerInternal

/// A bus of messages known by name: `Messenger<SceneObject&>::Broadcast(GameEvent::PLAYER_SPAWNED, player)`.
template <class... Args>
class Messenger {
public:
    /// Listens until removed, or until the owner is destroyed.
    template <class Owner, class Handler>
    static void AddListener(const std::string& eventType, Owner* owner, Handler handler)
    {
        const auto listeners = MessengerInternal::ForAdding(eventType, signature, std::make_shared<Event<Args...>>());
        static_cast<Event<Args...>&>(*listeners).Subscribe(owner, handler);
    }

    template <class Method>
    static void RemoveListener(const std::string& eventType, const Tracked* owner, Method handler)
    {
        MessengerInternal::ForRemoving(eventType, signature)->Unsubscribe(owner, handler);
    }

    static void Broadcast(const std::string& eventType, Args... args,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE)
    {
        if (const auto listeners = MessengerInternal::ForBroadcast(eventType, signature, mode))
            static_cast<Event<Args...>&>(*listeners).Raise(args...);
    }

private:
    static constexpr const std::type_info& signature = typeid(void(Args...));
};
