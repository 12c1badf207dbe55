#pragma once

#include "engine/scene/event.h"
#include "engine/system/error.h"

#include <any>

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

struct Listener {
    const Tracked* owner;
    std::weak_ptr<void> life;
    /// As it was given, to know it again when it is removed.
    std::any handler;
    /// A `std::function`, whose type is the message's signature.
    std::any call;
};

// Each of these throws if the message's listeners have another signature.
void Add(const std::string& eventType, Listener listener);
void Remove(const std::string& eventType, const std::type_info& signature,
            const std::function<bool(const Listener&)>& isMeant);
std::vector<Listener> ListenersOf(const std::string& eventType, const std::type_info& signature, MessengerMode mode);

} // namespace MessengerInternal

/// A bus of messages known by name: `Messenger<SceneObject&>::Broadcast(GameEvent::PLAYER_SPAWNED, player)`.
template <class... Args>
class Messenger {
public:
    /// Listens until removed, or until the owner is destroyed.
    template <class Owner, class Handler>
    static void AddListener(const std::string& eventType, Owner* owner, Handler handler)
    {
        MessengerInternal::Add(eventType, {owner, owner->Life(), handler, BindHandler<Args...>(owner, handler)});
    }

    template <class Method>
    static void RemoveListener(const std::string& eventType, const Tracked* owner, Method handler)
    {
        MessengerInternal::Remove(eventType, typeid(Call), [&](const MessengerInternal::Listener& listener) {
            const auto* method = std::any_cast<Method>(&listener.handler);
            return listener.owner == owner && method && *method == handler;
        });
    }

    /// Unlike with an `Event`, a listener that throws ends the broadcast.
    static void Broadcast(const std::string& eventType, Args... args,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE)
    {
        for (const auto& listener : MessengerInternal::ListenersOf(eventType, typeid(Call), mode)) {
            if (!listener.life.expired())
                std::any_cast<const Call&>(listener.call)(args...);
        }
    }

private:
    using Call = std::function<void(Args...)>;
};
