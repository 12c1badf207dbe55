/*
 * Keeps the player's achievement states up to date and passes them to the social service. OnCreate
 * hands Init to WhenLoaded; Init then subscribes to achievement events and either reports
 * everything or waits for the login event. An event goes through Handle, which updates counters
 * and flags in the shared AchievementsData and reports the achievements concerned, and then the
 * forest owner feat is tested against the other flags. One-off achievements are Feat constants,
 * while gradual ones are sent as percentages. Flags and counters change while signed out too; only
 * the sending is skipped.
 */
#include "game/quests/achievements.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "engine/system/social.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/services/gp_init.h"
#include "game/core/services/service_manager.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_buyer.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/items_manager.h"

#include <fmt/format.h>

#include <algorithm>

REGISTER_COMPONENT(Achievements)

namespace {

using Building = HolesManager::BuildingUpgradeState;

// Returns a reference, so callers write straight into the data held by the service manager. It is
// looked up on each call and not kept.
AchievementsData& Data()
{
    return Managers::service->achievementsData;
}

// An empty whole gives 0, which avoids a division by zero and keeps the achievement unearned. When
// count equals whole the quotient is exactly 1 and the result exactly 100, which the tests for ==
// 100 rely on.
float Percent(int count, int whole)
{
    return whole == 0 ? 0 : static_cast<float>(count) / static_cast<float>(whole) * 100;
}

// For counts that can run past their target: 45 of 30 is 150 percent, cut to 100, so that the test
// for == 100 still holds.
float CappedPercent(int count, int whole)
{
    return Clamp(Percent(count, whole), 0.0f, 100.0f);
}

void Report(const std::string& id, float percent)
{
    if (!Social::Get().IsSignedIn())
        return;
    // The callback takes copies of id and percent, so it does not depend on the caller's arguments
    // still existing when the result arrives.
    Social::Get().ReportProgress(id, percent, [id, percent](bool success) {
        Log::Info(fmt::format("{} state:{}, progress:{} ", id, success ? "True" : "False", percent));
    });
}

void ReportProgress(const std::string& id, float percent, bool& state)
{
    // The state is latched before Report, which may return early when signed out, so an
    // achievement earned offline is still recorded. A later, lower percentage does not clear it.
    state = state || percent == 100;
    Report(id, percent);
}

/// An achievement that is earned at a stroke, and reported only then.
struct Feat {
    const char* id;
    // A pointer to member lets the feats be compile-time constants: the flag is looked up in
    // Data() only when a method runs.
    bool AchievementsData::*state;

    void ReportIfEarned() const
    {
        if (Data().*state)
            Report(id, 100);
    }

    void EarnIf(bool isMet) const
    {
        // The |= keeps a feat that was earned earlier, even if its condition no longer holds. It
        // is therefore reported again on each call, not just on the first.
        Data().*state |= isMet;
        ReportIfEarned();
    }

    void Earn() const { EarnIf(true); }
};

constexpr Feat marriage{"achievement_marriage", &AchievementsData::marriageState};
constexpr Feat genes{"achievement_genes", &AchievementsData::genesState};
constexpr Feat responsibleParents{"achievement_responsible_parents", &AchievementsData::responsibleParentsState};
constexpr Feat happyFamily{"achievement_happy_family", &AchievementsData::happyFamilyState};
constexpr Feat deepSleep{"achievement_deep_sleep", &AchievementsData::deepSleepState};
constexpr Feat firstBrick{"achievement_the_first_brick", &AchievementsData::firstBrickState};
constexpr Feat jacuzzi{"achievement_jacuzzi", &AchievementsData::jacuzziState};
constexpr Feat mole{"achievement_mole", &AchievementsData::moleState};
constexpr Feat apartment{"achievement_apartment_in_the_wall", &AchievementsData::apartmentState};
constexpr Feat hardWorker{"achievement_hard_worker", &AchievementsData::hardWorkerState};
constexpr Feat mrDollar{"achievement_mr_dollar", &AchievementsData::mrDollarState};
constexpr Feat littleMonster{"achievement_little_monster", &AchievementsData::littleMonsterState};
constexpr Feat homeSweetHome{"achievement_home_sweet_home", &AchievementsData::homeSweetHomeState};
constexpr Feat gourmet{"achievement_gourmet", &AchievementsData::gourmetState};
constexpr Feat forestOwner{"achievement_forest_owner", &AchievementsData::forestOwnerState};

/// The two meters add up to one full one.
bool IsFamilyHappy()
{
    const FamilyManager& family = *Managers::family;
    return (family.curWifeLove / family.maxWifeLove + family.curChildLove / family.maxChildLove) * 100 == 100;
}

// Buildings outside types pass without a look at their level. If no building matches, the answer
// is true.
bool AreFinished(ConstructionType types)
{
    return std::ranges::all_of(Managers::holes->buildingsUpgradeState, [types](const Building& building) {
        return !HasAny(building.type, types) || building.curUpgrade == building.maxUpgrade;
    });
}

// Level 0 already counts as built, and a building that does not stand has a level below 0.
bool IsAnyBuilt(ConstructionType types)
{
    return std::ranges::any_of(Managers::holes->buildingsUpgradeState, [types](const Building& building) {
        return HasAny(building.type, types) && building.curUpgrade >= 0;
    });
}

// Of the feats tested in CheckBuildings only hardWorkerState is asked for, and that one needs all
// buildings at their highest level. thankyouState is needed as well, although it is not sent to
// the social service.
bool OwnsTheForest(const AchievementsData& data)
{
    return data.hardWorkerState && data.goldRushState && data.cleanerState && data.gathererState && data.genesState
        && data.gluttonState && data.gourmetState && data.happyFamilyState && data.homeSweetHomeState
        && data.littleMonsterState && data.loveState && data.marriageState && data.responsibleParentsState
        && data.soldierState && data.thankyouState && data.trueGamerState;
}

} // namespace

void Achievements::OnCreate()
{
    Managers::service->WhenLoaded(this, &Achievements::Init);
}

void Achievements::Init()
{
    // Events are subscribed to before the sign-in check, so states and counters are kept whether
    // or not the player is signed in.
    Oskren::Input::AchievementEvent.Subscribe(this, &Achievements::OnAchievementEvent);
    gpInit = GetComponentInParent<GPInit>();
    if (gpInit->IsAuthenticated())
        ReportAllAchieves();
    else
        gpInit->GPLoginEvent.Subscribe(this, &Achievements::OnGPLogin);
}

void Achievements::OnGPLogin()
{
    // One login is enough, since ReportAllAchieves does its work just once. Unsubscribing first
    // keeps later logins from calling in again.
    gpInit->GPLoginEvent.Unsubscribe(this);
    ReportAllAchieves();
}

// Sends what was earned before the first sign-in. haveFirstAuth is set only at the end and is part
// of the stored data, so later calls return at once, while a call made when signed out leaves it
// unset for the next try.
void Achievements::ReportAllAchieves()
{
    if (!Social::Get().IsSignedIn() || Data().haveFirstAuth)
        return;
    ReportGoldRush();
    ReportThankYou();
    marriage.ReportIfEarned();
    ReportLove();
    // The remaining feats go out elsewhere: marriage above, gourmet through ReportEaten, and
    // forestOwner last.
    for (const Feat& feat : {genes, responsibleParents, happyFamily, deepSleep, firstBrick, jacuzzi, mole, apartment,
                             hardWorker, mrDollar, littleMonster, homeSweetHome})
        feat.ReportIfEarned();
    ReportLevels();
    ReportKills();
    ReportStored();
    ReportEaten();
    forestOwner.ReportIfEarned();
    Data().haveFirstAuth = true;
}

void Achievements::OnAchievementEvent(AchievementType type, const AchievementEventArgs& args)
{
    // The cast gives null when the event carries no item. Handle then skips the counting but still
    // reports the current totals.
    Handle(type, dynamic_cast<const ItemAchievementEventArgs*>(&args));
    // Tested after Handle, so the event that sets the last missing state earns this feat in the
    // same call.
    forestOwner.EarnIf(OwnsTheForest(Data()));
}

void Achievements::Handle(AchievementType type, const ItemAchievementEventArgs* item)
{
    using enum AchievementType;
    switch (type) {
    case GoldCorn: return ReportGoldRush();
    case ThankYou: return ReportThankYou();
    case Marriage: return marriage.Earn();
    case Genes: return genes.Earn();
    case ResponsibleParents: return responsibleParents.Earn();
    case LittleMonster: return littleMonster.Earn();
    case UpgradeBuilding: return CheckBuildings();
    // One visited location out of holeMask is enough.
    case ChangeLocation: return homeSweetHome.EarnIf(HasAny(Managers::player->VisitedLocations(), holeMask));
    case Level: return ReportLevels();
    case HappyFamily:
        if (IsFamilyHappy())
            happyFamily.Earn();
        return;
    // The gift count has no upper limit, so ReportLove caps the percentage.
    case Love: ++Data().wifeGiftCount; return ReportLove();
    // The comparison adds 1 or 0, so the count stops at killsForSoldier: with 15 as the target,
    // the fifteenth kill is counted and a sixteenth adds nothing.
    case Kill: Data().kills += Data().kills < killsForSoldier; return ReportKills();
    case CollectItem:
        if (item)
            CountStored(*item);
        return ReportStored();
    case Eating:
        if (item)
            CountEaten(*item);
        return ReportEaten();
    default: return;
    }
}

void Achievements::CheckBuildings() const
{
    using enum ConstructionType;
    const HolesManager& holes = *Managers::holes;
    // Either nest will do, but it has to be at level 2 exactly.
    deepSleep.EarnIf(holes.LevelOf(Forest_Bedroom_Nest) == 2 || holes.LevelOf(House_Bedroom_Nest) == 2);
    firstBrick.EarnIf(IsAnyBuilt(~(Forest_Bedroom_Nest | House_Bedroom_Nest)));
    jacuzzi.EarnIf(holes.IsStatueBuilt(Forest_WaterStorage_Statue));
    // All three entrances must be at level 0, which is built but not upgraded. The fourth forest
    // entrance plays no part.
    mole.EarnIf(holes.LevelOf(Forest_HoleEntrance1) == 0 && holes.LevelOf(Forest_HoleEntrance2) == 0
                && holes.LevelOf(Forest_HoleEntrance3) == 0);
    apartment.EarnIf(AreFinished(apartmentMask));
    // The mask ~None takes in all building types, so a single building below its highest level
    // holds this back.
    hardWorker.EarnIf(AreFinished(~None));
    mrDollar.EarnIf(holes.IsStatueBuilt(House_Moneybag_Statue));
}

void Achievements::CountStored(const ItemAchievementEventArgs& item) const
{
    const bool isFood = HasAny(item.type, Managers::holes->FoodMask());
    int& count = isFood ? Data().collectedFood : Data().collectedNotFood;
    // The upper limit makes the total land on the target itself: 1490 food plus 20 is stored as
    // 1500, so ReportStored gets exactly 100 percent without capping. The lower limit keeps a
    // negative amount from taking the total below 0.
    count = Clamp(count + item.amount, 0, isFood ? gathererFood : cleanerNotFood);
}

void Achievements::CountEaten(const ItemAchievementEventArgs& item) const
{
    AchievementsData& data = Data();
    const ItemType allFood = Managers::holes->FoodMask();
    // Each kind of food leaves its bits in the mask, and bits outside the food mask are dropped so
    // that the comparison below can match. This must come before that comparison, or the last new
    // food would be missed until the next meal.
    data.tastedFood |= item.type & allFood;
    data.gourmetState |= data.tastedFood == allFood;
    // Stops at the target in the same way as the kill count, so the glutton percentage does not
    // pass 100.
    data.eatCount += data.eatCount < gluttonEatCount;
}

void Achievements::ReportGoldRush() const
{
    const float percent = Percent(Managers::items->CurGoldCheese(), Managers::items->MaxGoldCheese());
    ReportProgress("achievement_gold_rush", percent, Data().goldRushState);
    // Runs on each call made with a full count, which includes the report at the first sign-in,
    // and not only when the state first turns true.
    if (percent == 100) {
        Managers::skin->skinBuyer->GetFreeSkin(SkinType::Gold);
        GoldRushAchieveEvent.Raise();
    }
}

float Achievements::ThankYouPercent() const
{
    // The target is in hours and the counter in seconds: 8 hours are 28800 seconds, so 14400
    // elapsed seconds give 50.
    return CappedPercent(Data().thankYouElapsedSeconds, m_hoursToThankYou * 3600);
}

void Achievements::ReportThankYou() const
{
    Data().thankyouState |= ThankYouPercent() == 100;
}

void Achievements::ReportLove() const
{
    ReportProgress("achievement_love", CappedPercent(Data().wifeGiftCount, loveGiftCount), Data().loveState);
}

// The five levels are measured side by side. At level 10 the newbie target of 5 is capped at 100
// percent, while the experienced target of 20 stands at 50 and the true gamer target of 100 at 10.
// Only the true gamer result has a stored state.
void Achievements::ReportLevels() const
{
    const int level = Managers::player->levelingData.curLevel;
    Report("achievement_newbie", CappedPercent(level, newbieLvl));
    Report("achievement_experienced", CappedPercent(level, experiencedLvl));
    Report("achievement_oldtimer", CappedPercent(level, oldTimerLvl));
    Report("achievement_real_mouse", CappedPercent(level, realMouseLvl));
    ReportProgress("achievement_true_gamer", CappedPercent(level, trueGamerLvl), Data().trueGamerState);
}

void Achievements::ReportKills() const
{
    Report("achievement_squaddie", Percent(Data().kills, killsForSquaddie));
    ReportProgress("achievement_soldier", Percent(Data().kills, killsForSoldier), Data().soldierState);
}

void Achievements::ReportStored() const
{
    ReportProgress("achievement_gatherer", Percent(Data().collectedFood, gathererFood), Data().gathererState);
    ReportProgress("achievement_cleaner", Percent(Data().collectedNotFood, cleanerNotFood), Data().cleanerState);
}

void Achievements::ReportEaten() const
{
    // gourmetState was already set in CountEaten, so this only passes it on.
    gourmet.ReportIfEarned();
    ReportProgress("achievement_glutton", Percent(Data().eatCount, gluttonEatCount), Data().gluttonState);
}
