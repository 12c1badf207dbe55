/*
 * Carries out the errands of family life. They first test the state of the family and fetch what
 * has to be handed over, then walk until the game reports that the partner is near enough, and
 * press a button whose effect can be observed. The walks with spouse and child share WalkWith and
 * differ only in the summoning button and in the test for who is out.
 */
#include "drive/autoplay/errands.h"
#include "drive/autoplay/walking.h"
#include "game/family/bedroom/bedroom_child.h"
#include "game/family/courting/wild_wife.h"
#include "game/family/family_manager.h"
#include "game/family/player_child_keeper.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"

#include <algorithm>

namespace Autoplay {

namespace {

constexpr ItemType gifts = ItemType::Flower | ItemType::Ring;

const FamilyManager& Family()
{
    return *Managers::family;
}

// Serves as the proof that a gift or a meal was accepted: it has left the paws.
bool ArePawsEmpty()
{
    return Carried() == ItemType::None;
}

void WalkToSpouse(Bot& bot)
{
    // The interface knows no position, so the cast goes across to the component that also
    // implements it. Being in the burrow tells the mouse's own spouse from the wild ones.
    const auto isAtHome = [&](const IWifeBehaviour* wife) {
        return bot.senses.IsInBurrow(dynamic_cast<const Component*>(wife)->Position());
    };
    const std::vector<Ref<IWifeBehaviour>> wives = Scenes::FindComponents<IWifeBehaviour>();
    const Ref<Component> spouse = std::ranges::find_if(wives, isAtHome)->As<Component>();
    WalkTo(bot, *spouse, [] { return Own<PlayerWifeKeeper>().HaveNearWife(); });
}

/// Followers come out only in summer.
bool WalkWith(Bot& bot, std::string_view summonButton, bool (PlayerFamilyController::*isOut)() const)
{
    if (IsWinter())
        return false;
    const PlayerFamilyController& family = Own<PlayerFamilyController>();
    GoOutside(bot);
    // A follower who is already out is used again. If another one is out, it is sent off first,
    // and the new one is called after a second's pause.
    if (!(family.*isOut)()) {
        if (family.CanUnsummon())
            bot.Do("UnsummonButton", [&] { return !family.CanUnsummon(); });
        bot.Wait(1);
        bot.Do(summonButton, [&] { return (family.*isOut)(); });
    }
    // The food is left lying for the follower, so the mouse only walks up to it and does not pick
    // it up.
    Approach(bot, LocalFood());
    // The call has been heard once no further call is possible, and the meal is over when one is
    // possible again. An attacker also ends the wait, so that the planner can turn to the fight.
    // After 20 s without either, the follower counts as lost and is sent home.
    bot.Do("FamilyEatButton", [&] { return !family.CanCall(); });
    if (!bot.Await([&] { return family.CanCall() || Attacker(); }, 20)) {
        bot.Note("lost follower", std::string(summonButton));
        bot.Press("UnsummonButton");
    }
    return true;
}

} // namespace

bool Marry(Bot& bot)
{
    const Ref<WildWife> sweetheart = bot.senses.Nearest<WildWife>();
    // The order saves a trip: no gift is fetched while there is nobody to court.
    if (!sweetheart || !Fetch(bot, gifts))
        return false;
    WalkTo(bot, *sweetheart, [] { return Own<PlayerWifeKeeper>().IsCanGetWife(); });
    bot.Do("GetWifeButton", [] { return Family().haveWife; });
    return true;
}

bool GiveGift(Bot& bot)
{
    if (!Family().haveWife || !Fetch(bot, gifts))
        return false;
    // The spouse may already be within reach after the fetching, and then the walk is left out.
    if (!Own<PlayerWifeKeeper>().CanGiveGift())
        WalkToSpouse(bot);
    bot.Do("GiveGiftButton", ArePawsEmpty);
    return true;
}

bool MakeChild(Bot& bot)
{
    if (!Family().haveWife || Family().haveChild)
        return false;
    // While the cost is not met, the errand is a trip for supplies, and the child has to wait for
    // a later run.
    if (!CanAfford(Family().makeChildConditions))
        return SaveUp(bot, Family().makeChildConditions);
    WalkToSpouse(bot);
    bot.PressInWindow("OpenChildWindowButton", "GetChildButton");
    return true;
}

bool FeedBaby(Bot& bot)
{
    // The stage is tested first, so that no food is picked up when there is no baby to feed.
    if (Family().childStageLvl() != FamilyManager::baby || !Fetch(bot, LocalFood()))
        return false;
    WalkTo(bot, *bot.senses.Fixtures<BedroomChild>().at(0), [] { return Own<PlayerChildKeeper>().CanGiveFood(); });
    bot.Do("MakeChildEatButton", ArePawsEmpty);
    bot.Wait(2.2f); // This meal may be the one that it grows by.
    return true;
}

bool WalkWithSpouse(Bot& bot)
{
    return Family().haveWife && WalkWith(bot, "SummonWifeButton", &PlayerFamilyController::isWifeSummoned);
}

bool WalkWithChild(Bot& bot)
{
    // The stages are compared by order, so a child past the learning stage can come along too.
    return Family().childStageLvl() >= FamilyManager::learningChild
        && WalkWith(bot, "SummonChildButton", &PlayerFamilyController::isChildSummoned);
}

} // namespace Autoplay
