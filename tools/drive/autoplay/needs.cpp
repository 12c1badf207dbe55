/*
 * Looks after food, drink, sleep and warmth. Eat chooses between Feast, which uses the heaps in
 * the burrow, and Taste, which fetches something first; both end in Chew. Where a need or a place
 * is lacking, the errands answer false before they walk, so the planner can try something else.
 */
#include "drive/autoplay/errands.h"
#include "drive/autoplay/walking.h"
#include "game/player/needs/player_eater.h"
#include "game/player/needs/player_sleeper.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/nest.h"
#include "game/world/burrow/storage.h"
#include "game/world/items/water.h"

#include <algorithm>

namespace Autoplay {

namespace {

void Chew(Bot& bot)
{
    bot.Press("EatButton");
    // Waits slightly longer than the eater's own interval, so that the meal is over before the
    // next errand begins.
    bot.Wait(Own<PlayerEater>().EatInterval() + 0.1f);
}

Ref<StorageHeap> FullestFoodHeap(Bot& bot)
{
    std::vector<Ref<StorageHeap>> heaps = bot.senses.Fixtures<StorageHeap>();
    // Heaps without anything to eat are left out, and so are those with fewer than two pieces.
    std::erase_if(heaps, [](const StorageHeap* heap) { return !heap->itemToEat || heap->CurCount() < 2; });
    // Compares shares, not amounts: 9 of 10 beats 20 of 40. Without the cast the division would be
    // one of integers and give 0 for any heap that is not full.
    const auto fill = [](const StorageHeap* heap) { return static_cast<float>(heap->CurCount()) / heap->MaxCount(); };
    return heaps.empty() ? nullptr : *std::ranges::max_element(heaps, {}, fill);
}

} // namespace

bool Eat(Bot& bot)
{
    // Whatever hurt the mouse is still out there.
    const bool isHurt = Managers::player->curHealthPercent < 0.5f;
    // Food in the paws is eaten first. Otherwise the stores are chosen indoors, or outdoors when
    // health is below half; if no heap will do, Taste takes over.
    const bool prefersStores = !HasAny(Carried(), LocalFood()) && (!IsOutside() || isHurt);
    return (prefersStores && Feast(bot)) || Taste(bot, LocalFood());
}

bool Taste(Bot& bot, ItemType kinds)
{
    if (!Fetch(bot, kinds))
        return false;
    Chew(bot);
    return true;
}

bool Feast(Bot& bot)
{
    const Ref<StorageHeap> heap = FullestFoodHeap(bot);
    if (!heap)
        return false;
    EmptyPaws(bot);
    WalkTo(bot, *heap, [&] { return Distance(Mouse().Position(), heap->Position()) < 2.5f; });
    Chew(bot);
    return true;
}

bool Drink(Bot& bot)
{
    const Ref<Water> water = bot.senses.Nearest<Water>();
    const PlayerEater& eater = Own<PlayerEater>();
    // Tested before the paws are emptied, so that nothing is dropped when drinking is impossible.
    // Below, the ability being used up is the proof that the mouse drank.
    if (!water || !eater.IsDrinkAbilityReady())
        return false;
    EmptyPaws(bot);
    WalkTo(bot, *water, [&] { return eater.HaveNearWater(); });
    bot.Do("DrinkButton", [&] { return !eater.IsDrinkAbilityReady(); });
    return true;
}

bool Sleep(Bot& bot)
{
    // The same limit starts and ends the errand: the mouse goes to bed at 0.3 or less, and the
    // press has worked once the value rises above that.
    constexpr float tiredEnough = 0.3f;
    const Ref<Building> nest = bot.senses.FindBuilding(LocalNest());
    if (nest->CurUpgrade() < 0 || Managers::player->curCheerfulPercent > tiredEnough)
        return false;
    WalkTo(bot, *nest, [] { return Own<PlayerSleeper>().HaveNearNest(); });
    bot.Do("SleepButton", [] { return Managers::player->curCheerfulPercent > tiredEnough; });
    return true;
}

bool WarmUp(Bot& bot)
{
    GoInside(bot);
    // The outcome of the wait is ignored, so the errand counts as done after 60 s even if the
    // mouse is still cold; the planner starts it again if need be.
    bot.Await([] { return Managers::player->curHeatPercent > 0.95f; }, 60);
    return true;
}

} // namespace Autoplay
