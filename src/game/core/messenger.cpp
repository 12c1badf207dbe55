#include "game/core/messenger.h"

#include "engine/scene/process_state.h"
#include "engine/system/log.h"

#include <fmt/core.h>
#include <map>

namespace MessengerInternal {
namespace {

struct Entry {
    const std::type_info* signature;
    Listeners listeners;
};

ProcessWide<std::map<std::string, Entry>> eventTable;

/// Null for a message whose listeners have all been removed or destroyed.
const Entry* Find(const std::string& eventType)
{
    const auto found = eventTable->find(eventType);
    return found != eventTable->end() && found->second.listeners->HasSubscribers() ? &found->second : nullptr;
}

Listeners Matching(const Entry& entry, const std::string& eventType, const std::type_info& signature,
                   std::string_view verb, std::string_view participle)
{
    if (*entry.signature != signature) {
        throw ListenerException(fmt::format("Attempting to {} listener with inconsistent signature for event type {}. "
                                            "Current listeners have type {} and listener being {} has type {}",
                                            verb, eventType, ReadableName(*entry.signature), participle,
                                            ReadableName(signature)));
    }
    return entry.listeners;
}

} // namespace

Listeners ForAdding(const std::string& eventType, const std::type_info& signature, Listeners fresh)
{
    if (const Entry* entry = Find(eventType))
        return Matching(*entry, eventType, signature, "add", "added");
    (*eventTable)[eventType] = {&signature, fresh};
    return fresh;
}

Listeners ForRemoving(const std::string& eventType, const std::type_info& signature)
{
    if (const Entry* entry = Find(eventType))
        return Matching(*entry, eventType, signature, "remove", "removed");
    throw ListenerException(fmt::format(
        "Attempting to remove listener for type {} but Messenger doesn't know about this event type.", eventType));
}

Listeners ForBroadcast(const std::string& eventType, const std::type_info& signature, MessengerMode mode)
{
    const Entry* entry = Find(eventType);
    if (!entry) {
        if (mode == MessengerMode::REQUIRE_LISTENER)
            Log::Info(fmt::format("Broadcasting message {} but no listener found.", eventType));
        return nullptr;
    }
    if (*entry->signature != signature) {
        throw BroadcastException(fmt::format(
            "Broadcasting message {} but listeners have a different signature than the broadcaster.", eventType));
    }
    return entry->listeners;
}

} // namespace MessengerInternal
