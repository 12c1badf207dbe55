/*
 * Keeps an event's handlers in a list that is never edited in place. Adding or removing copies the
 * entries whose owners still live, changes the copy and swaps it in. A raise walks the list it
 * began with and hands each caller one untyped pointer to the arguments.
 */
#include "engine/scene/event.h"

#include "engine/system/log.h"

#include <algorithm>

// `owner` serves only for comparison; `life` tells whether it still exists.
struct Subscriptions::Entry {
    const Tracked* owner;
    std::weak_ptr<void> life;
    Key key;
    Caller call;
};

std::vector<Subscriptions::Entry> Subscriptions::LiveEntries() const
{
    std::vector<Entry> live = entries ? *entries : std::vector<Entry>();
    // Dropping the dead first keeps a new owner at a reused address from matching an old entry.
    std::erase_if(live, [](const Entry& entry) { return entry.life.expired(); });
    return live;
}

void Subscriptions::Add(const Tracked* owner, Key key, Caller caller)
{
    auto list = LiveEntries();
    list.push_back({owner, owner->Life(), key, std::move(caller)});
    entries = std::make_shared<const std::vector<Entry>>(std::move(list));
}

void Subscriptions::Unsubscribe(const Tracked* owner)
{
    auto list = LiveEntries();
    std::erase_if(list, [&](const Entry& entry) { return entry.owner == owner; });
    entries = std::make_shared<const std::vector<Entry>>(std::move(list));
}

void Subscriptions::Remove(const Tracked* owner, Key key)
{
    auto list = LiveEntries();
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [&](const Entry& entry) { return entry.owner == owner && entry.key == key; });
    // `base()` points one past its reverse iterator, so `next` makes it point at the entry found.
    if (last != list.rend())
        list.erase(std::next(last).base());
    entries = std::make_shared<const std::vector<Entry>>(std::move(list));
}

bool Subscriptions::HasSubscribers() const
{
    return entries && std::ranges::any_of(*entries, [](const Entry& entry) { return !entry.life.expired(); });
}

void Subscriptions::CallAll(void* arguments) const
{
    // Holds the list while handlers subscribe or unsubscribe. A handler removed during the raise
    // is still called if its owner lives.
    const auto snapshot = entries;
    if (!snapshot)
        return;
    for (const Entry& entry : *snapshot) {
        // Tested just before each call, since an earlier handler may have destroyed this owner.
        if (!entry.life.expired())
            Guarded([&] { entry.call(arguments); });
    }
}
