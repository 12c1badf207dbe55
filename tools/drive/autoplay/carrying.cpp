/*
 * Brings things into the paws and from there to the storage. Gather relies on Fetch, Fetch on
 * Approach, and Approach on Search when nothing wanted is in sight. One button both picks up and
 * drops, so the paws have to be empty before a new thing is approached. When the thing slips away
 * or the wrong one is caught, an Interruption ends the errand, which can then be run again from
 * the start.
 */
#include "drive/autoplay/errands.h"
#include "drive/autoplay/walking.h"
#include "game/player/actions/player_picker.h"
#include "game/world/burrow/storage.h"
#include "game/world/items/item.h"
#include "game/world/places/explore_area.h"

#include <algorithm>

namespace Autoplay {

namespace {

/// The button takes the nearest thing within reach.
bool WouldBePicked(const Item* item)
{
    // With nothing near there is no smallest element to dereference, hence the test for empty
    // first.
    const std::vector<Ref<Item>>& near = Own<PlayerPicker>().NearItems();
    const auto distance = [](const Item* other) { return Distance(other->Position(), Mouse().Position()); };
    return !near.empty() && std::ranges::min_element(near, {}, distance)->Get() == item;
}

/// Food and materials only appear round the mouse, so it may have to roam before it sees any.
Ref<Item> Search(Bot& bot, ItemType kinds)
{
    const std::vector<Ref<ExploreArea>> areas = bot.senses.Fixtures<ExploreArea>();
    // The frame count serves as a cheap way to vary the goal: with 7 areas, frame 100 leads to
    // index 2, and a later search probably to another.
    const ExploreArea& area = *areas.at(Time::FrameCount() % areas.size());
    GoOutside(bot);
    Ref<Item> item;
    int frames = 0;
    WalkTo(bot, area, [&] {
        // Looking round is done on the first check and then on every 60th. The walk ends at the
        // first find, or within 20 of the area with nothing found.
        if (frames++ % 60 == 0)
            item = bot.senses.NearestItem(kinds);
        return item || Distance(Mouse().Position(), area.Position()) < 20;
    });
    if (!item)
        throw Interruption();
    return item;
}

} // namespace

bool Approach(Bot& bot, ItemType kinds)
{
    Ref<Item> item = bot.senses.NearestItem(kinds);
    // Roaming only helps for goods that belong to this side. For others the answer is false before
    // the paws are emptied, so nothing is dropped in vain.
    if (!item && !HasAny(kinds, LocalGoods()))
        return false;
    EmptyPaws(bot);
    if (!item)
        item = Search(bot, kinds);
    // A thing that is left far behind turns up somewhere else.
    const Vec3 place = item->Position();
    WalkTo(bot, *item, [&] {
        if (!item || Distance(item->Position(), place) > 1)
            throw Interruption();
        return WouldBePicked(item);
    });
    return true;
}

bool Fetch(Bot& bot, ItemType kinds)
{
    if (HasAny(Carried(), kinds))
        return true;
    if (!Approach(bot, kinds))
        return false;
    bot.Do("PickDropButton", [] { return Carried() != ItemType::None; });
    // Another thing may have become the nearest just before the tap. It stays in the paws, and the
    // next Approach puts it down.
    if (!HasAny(Carried(), kinds))
        throw Interruption();
    return true;
}

void EmptyPaws(Bot& bot)
{
    if (Carried() != ItemType::None)
        bot.Do("PickDropButton", [] { return Carried() == ItemType::None; });
}

bool Gather(Bot& bot, ItemType kinds)
{
    if (WithRoom(kinds) == ItemType::None || !Fetch(bot, WithRoom(kinds)))
        return false;
    // EmptyPaws presses the same button anywhere; only the place makes it a delivery, so the mouse
    // must be inside and near the storage first.
    WalkTo(bot, *bot.senses.Fixtures<Storage>().at(0),
           [] { return !IsOutside() && Own<PlayerPicker>().NearStorage(); });
    EmptyPaws(bot);
    return true;
}

} // namespace Autoplay
