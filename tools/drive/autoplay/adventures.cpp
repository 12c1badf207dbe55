/*
 * The bot's riskier errands: fighting, fleeing, hunting, exploring, gnawing and digging. Each
 * public function looks for a target and returns false if none suits, so the caller can choose
 * something else. Otherwise it walks there until a condition in the game is met and then acts.
 * True means that the errand was undertaken, not that it succeeded.
 */
#include "drive/autoplay/errands.h"
#include "drive/autoplay/walking.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/player/actions/player_digger.h"
#include "game/player/actions/player_ruiner.h"
#include "game/player/damage_taker.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/chores/snow_heap.h"
#include "game/world/items/items_manager.h"
#include "game/world/items/special_cheese.h"
#include "game/world/places/explore_area.h"

namespace Autoplay {

namespace {

bool IsAlive(const AIBrain& animal)
{
    return animal.IsLive() && !animal.GetComponent<DamageTaker>()->IsDead();
}

bool IsWithinBite(const AIBrain& animal)
{
    // Measured from the animal's edge: with a radius of 1.5, the mouse must be closer than 4.5.
    return Distance(Mouse().Position(), animal.Position()) < 3 + animal.GetComponent<NavAgent>()->radius;
}

void Fight(Bot& bot, AIBrain& animal, const Bot::Condition& isEnough = {})
{
    // The end is fixed when the lambda is made, so the 60 seconds cover the whole fight. Low
    // health alone does not end it: the animal must also be one the mouse can no longer beat.
    const auto isOver = [&, end = Time::Now() + 60] {
        const bool isLosing = Managers::player->curHealthPercent < 0.3f && !CanBeat(animal);
        return !IsAlive(animal) || isLosing || Time::Now() > end || (isEnough && isEnough());
    };
    // Includes the end of the fight, or the walk would go on after an animal that has died or a
    // fight already given up.
    const auto isInPlace = [&] { return IsWithinBite(animal) || isOver(); };
    for (int frame = 0; !isOver(); ++frame) {
        // Repeated on each pass, because the animal may have moved out of reach since the last
        // bite.
        WalkTo(bot, animal, isInPlace, Wary::No);
        HeadFor(bot, animal.Position(), false);
        // Taps on passes 0, 4, 8 and so on, so the first bite comes at once.
        if (frame % 4 == 0)
            bot.hands.Tap("AttackButton");
    }
}

/// To a hiding place that does not lie beyond the hunter, or else home.
void Flee(Bot& bot, const AIBrain& hunter)
{
    const Layer hiding = Layer::Named("PlayerHideTrigger");
    // A place 10 away from the mouse will do if the hunter is 12 away from it, but not if the
    // hunter is 8 away.
    const Ref<Collider> refuge = bot.senses.Nearest(bot.senses.Fixtures<Collider>(), [&](const Collider& place) {
        return place.Object().GetLayer() == hiding
            && Distance(Mouse().Position(), place.Position()) < Distance(hunter.Position(), place.Position());
    });
    if (!refuge)
        return GoInside(bot, Wary::No);
    const auto isSafe = [] { return !Attacker(); };
    WalkTo(bot, *refuge, isSafe, Wary::No);
}

} // namespace

bool Defend(Bot& bot)
{
    const Ref<AIBrain> attacker = Attacker();
    if (!attacker)
        return false;
    // Marked before the fight or flight starts, while the attacker's position is at hand.
    if (IsWorthAvoiding(attacker))
        bot.senses.Shun(attacker->Position(), 35);
    if (CanBeat(*attacker))
        Fight(bot, *attacker);
    else
        Flee(bot, *attacker);
    return true;
}

bool Hunt(Bot& bot, AIType kinds)
{
    const Ref<AIBrain> prey = bot.senses.Nearest(Scenes::FindComponents<AIBrain>(), [&](AIBrain& animal) {
        return HasAny(animal.Type(), kinds) && IsAlive(animal) && CanBeat(animal);
    });
    if (!prey)
        return false;
    // Covers only the approach; Fight closes the last 15 units itself.
    WalkTo(bot, *prey, [&] { return Distance(Mouse().Position(), prey->Position()) < 15; });
    Fight(bot, *prey);
    return true;
}

// Bites an animal only until it turns on the mouse, then runs. It needs at least 0.6 of full
// health to begin, as the chase may cost some.
bool Provoke(Bot& bot)
{
    const Ref<AIBrain> animal = bot.senses.Nearest(Scenes::FindComponents<AIBrain>(), [](AIBrain& other) {
        return IsAlive(other) && (other.Type() == AIType::Squirrel || other.Type() == AIType::Cat);
    });
    if (!animal || Managers::player->curHealthPercent < 0.6f)
        return false;
    WalkTo(bot, *animal, [&] { return Distance(Mouse().Position(), animal->Position()) < 35; });
    Fight(bot, *animal, [&] { return Attacker() == animal; });
    Flee(bot, *animal);
    return true;
}

bool Explore(Bot& bot)
{
    // An area is new when it has no record or when its record says false.
    const auto isNew = [](const ExploreArea& area) {
        const auto record = Managers::player->exploredAreas.find(area.Id());
        return record == Managers::player->exploredAreas.end() || !record->second;
    };
    const Ref<ExploreArea> area = bot.senses.Nearest(bot.senses.Fixtures<ExploreArea>(), isNew);
    // Ends as soon as the area is recorded as explored, which may be before the mouse reaches its
    // position.
    if (area)
        WalkTo(bot, *area, [&] { return !isNew(*area); });
    return area != nullptr;
}

bool FindGoldCheese(Bot& bot)
{
    const Ref<SpecialCheese> cheese = bot.senses.Nearest<SpecialCheese>();
    if (!cheese)
        return false;
    WalkTo(bot, *cheese,
           [found = Managers::items->CurGoldCheese()] { return Managers::items->CurGoldCheese() > found; });
    bot.Wait(1);
    return true;
}

bool Gnaw(Bot& bot)
{
    const Ref<RuinItem> thing =
        bot.senses.Nearest(Scenes::FindComponents<RuinItem>(), [](const RuinItem& item) { return !item.IsRuined(); });
    if (!thing)
        return false;
    EmptyPaws(bot);
    WalkTo(bot, *thing, [] { return Own<PlayerRuiner>().CanRuin(); });
    bot.Press("RuinButton");
    // The extra 0.2 seconds let the gnawing finish before another errand moves the mouse.
    bot.Wait(Own<PlayerRuiner>().RuinDuration() + 0.2f);
    return true;
}

bool DigSnow(Bot& bot)
{
    const Ref<SnowHeap> heap = bot.senses.Nearest(Scenes::FindComponents<SnowHeap>(), [](const SnowHeap& near) {
        return Distance(near.Position(), Mouse().Position()) < 12;
    });
    // Full paws rule the errand out here, whereas Gnaw empties them and carries on.
    if (!heap || Carried() != ItemType::None)
        return false;
    WalkTo(bot, *heap, [] { return Own<PlayerDigger>().CanDigg(); });
    bot.Press("DiggButton");
    bot.Wait(Own<PlayerDigger>().DiggDuration() + 0.2f);
    return true;
}

} // namespace Autoplay
