/*
 * Keeps a list of listeners for each message name and checks that their signatures agree. Adding,
 * removing and broadcasting all go through LiveListeners, which first drops those whose owner is
 * gone. Once a list is empty the name is free again, and the next listener may bring another
 * signature. ListenersOf only picks the listeners and leaves the calls to Messenger.
 */
#include "game/core/messenger.h"

#include "engine/scene/process_state.h"
#include "engine/system/log.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>

namespace MessengerInternal {

namespace {

ProcessWide<std::map<std::string, std::vector<Listener>>> eventTable;

/// A message without any counts as unknown.
std::vector<Listener>& LiveListeners(const std::string& eventType)
{
    std::vector<Listener>& listeners = (*eventTable)[eventType];
    std::erase_if(listeners, [](const Listener& listener) { return listener.life.expired(); });
    return listeners;
}

} // namespace

void Add(const std::string& eventType, Listener listener)
{
    std::vector<Listener>& listeners = LiveListeners(eventType);
    // Comparing with the first is enough, since each listener passed this check when it was added.
    if (!listeners.empty() && listeners.front().call.type() != listener.call.type()) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {0}. Current listeners "
                        "have type {1} and listener being added has type {2}",
                        eventType, ReadableName(listeners.front().call.type()), ReadableName(listener.call.type())));
    }
    listeners.push_back(std::move(listener));
}

void Remove(const std::string& eventType, const std::type_info& signature,
            const std::function<bool(const Listener&)>& isMeant)
{
    std::vector<Listener>& listeners = LiveListeners(eventType);
    if (listeners.empty()) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {0} but Messenger doesn't know about this event type.", eventType));
    }
    if (listeners.front().call.type() != signature) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {0}. Current "
                        "listeners have type {1} and listener being removed has type {2}",
                        eventType, ReadableName(listeners.front().call.type()), ReadableName(signature)));
    }
    // The search runs backwards, so of equal listeners the latest goes. In A, B, A it stops at
    // index 2; base() of a reverse iterator points one past its element, hence the step. No match
    // changes nothing.
    if (const auto last = std::find_if(listeners.rbegin(), listeners.rend(), isMeant); last != listeners.rend())
        listeners.erase(std::next(last).base());
}

std::vector<Listener> ListenersOf(const std::string& eventType, const std::type_info& signature, MessengerMode mode)
{
    const std::vector<Listener>& listeners = LiveListeners(eventType);
    if (listeners.empty() && mode == MessengerMode::REQUIRE_LISTENER)
        Log::Info(fmt::format("Broadcasting message {0} but no listener found.", eventType));
    if (!listeners.empty() && listeners.front().call.type() != signature) {
        throw BroadcastException(fmt::format(
            "Broadcasting message {0} but listeners have a different signature than the broadcaster.", eventType));
    }
    // Returned by value, so listeners may add or remove others during a broadcast; one removed
    // meanwhile is still called if its owner lives.
    return listeners;
}

} // namespace MessengerInternal
