#include "drive/autoplay/planner.h"

#include "drive/autoplay/errands.h"
#include "drive/autoplay/walking.h"
#include "game/core/services/service_manager.h"
#include "game/family/family_manager.h"
#include "game/player/needs/player_eater.h"
#include "game/world/burrow/holes_manager.h"

#include <cmath>

namespace Autoplay {

namespace {

constexpr double minute = 60;
constexpr ConstructionType anyBuilding = ~ConstructionType::None;
constexpr const char* fightOrFlee = "fight or flee";

bool IsNestWorn()
{
    const HolesManager::RepairableState* nest = Managers::holes->FindRepairable(LocalNest());
    return nest && nest->curDurable < 30;
}

} // namespace

bool Planner::PlayUntil(const std::string& milestone, double seconds)
{
    const double end = bot.diary.Played() + seconds;
    while (!bot.diary.When(milestone) && bot.diary.Played() < end)
        RunNextErrand();
    bot.hands.LetGo();
    return bot.diary.When(milestone).has_value();
}

void Planner::RunNextErrand()
{
    bot.TakeControl();
    if (!std::exchange(sceneMouse, Mouse()))
        sceneEntered = bot.diary.Played();
    const double start = Time::Now();
    bot.hasGivenUp = false;
    try {
        bot.Frame();
        if (!(StayAlive() || KeepHouse() || RaiseFamily() || FollowSeason() || (IsQuestTime() && DoQuest())
              || PursueAchievements() || FillStores())) {
            errandName = "idle";
            bot.Wait(5);
        }
    } catch (const Interruption&) {
        bot.TakeControl();
    }
    const double seconds = Time::Now() - start;
    bot.diary.Record(errandName, seconds);
    PutOffRepeatedFailure();
    falseStarts = seconds < 0.5 ? falseStarts + 1 : 0;
    if (falseStarts > 50) {
        bot.Note("dithering", errandName);
        falseStarts = 0;
    }
}

void Planner::PutOffRepeatedFailure()
{
    constexpr int mostFailures = 2;
    constexpr double pause = 3 * minute;
    // An attacker has to be met, however the last fight went.
    if (errandName == fightOrFlee)
        return;
    if (!bot.hasGivenUp) {
        failures.erase(errandName);
    } else if (++failures[errandName] == mostFailures) {
        putOffUntil[errandName] = bot.diary.Played() + pause;
        failures.erase(errandName);
    }
}

template <class Errand, class... Arguments>
bool Planner::Try(const std::string& name, Errand errand, Arguments... arguments)
{
    if (const auto putOff = putOffUntil.find(name); putOff != putOffUntil.end() && putOff->second > bot.diary.Played())
        return false;
    errandName = name;
    return errand(bot, arguments...);
}

bool Planner::StayAlive()
{
    const PlayerManager& needs = *Managers::player;
    isDining = isDining ? needs.curSatietyPercent < 0.8f || needs.curHealthPercent < 0.75f
                        : needs.curSatietyPercent < 0.35f || needs.curHealthPercent < 0.5f;
    return Try(fightOrFlee, Defend) || (needs.curHeatPercent < 0.35f && Try("warm up", WarmUp))
        || (isDining && Try("eat", Eat)) || Try("sleep", Sleep)
        || (Own<PlayerEater>().IsThirst() && Carried() == ItemType::None && Try("drink", Drink));
}

bool Planner::KeepHouse()
{
    return IsNestWorn() && Try("repair", RepairNest);
}

bool Planner::RaiseFamily()
{
    const FamilyManager& family = *Managers::family;
    return Try("court", Marry) || (!family.wasHaveChild && Try("prepare for a child", MakeChild));
}

/// Summers are spent in the forest and the rest of each winter in the cottage, but no stay is shorter than a visit.
bool Planner::FollowSeason()
{
    constexpr double visit = 5 * minute;
    if (IsWinter() != IsInForest() || bot.diary.Played() < sceneEntered + visit)
        return false;
    errandName = "travel";
    CrossOver(bot);
    return true;
}

/// A newcomer does as the quests say. A parent takes every other half hour off, for what no quest asks.
bool Planner::IsQuestTime() const
{
    return !Managers::family->wasHaveChild || std::fmod(bot.diary.Played(), 60 * minute) < 30 * minute;
}

bool Planner::DoQuest()
{
    // After one quest the next is only a moment away, unless there are none left.
    errandName = "await a quest";
    hadQuest = bot.Await(RunningQuest, hadQuest ? 3.5f : 0);
    const Ref<IQuest> quest = RunningQuest();
    if (!quest)
        return false;
    // One that cannot be done now, like a walk in winter, is put off for a while before it is skipped.
    const std::string name = NameOf(quest->Id());
    const double stalled = TimeWithoutProgress(*quest);
    if (stalled < 10 * minute && Try("quest " + name, FollowQuest))
        return true;
    if (stalled < minute)
        return false;
    questAdvanced = bot.diary.Played();
    return Try("skip " + name, SkipQuest);
}

double Planner::TimeWithoutProgress(const IQuest& quest)
{
    if (quest.Id() != questId || quest.CurLocalProgress() != questProgress) {
        questId = quest.Id();
        questProgress = quest.CurLocalProgress();
        questAdvanced = bot.diary.Played();
    }
    return bot.diary.Played() - questAdvanced;
}

bool Planner::PursueAchievements()
{
    const AchievementsData& earned = Managers::service->achievementsData;
    const FamilyManager& family = *Managers::family;
    const ItemType untasted = LocalFood() & ~earned.tastedFood;
    // The two meters of love must add up to one full one, so the child's has to be empty.
    const bool canBeHappy = !earned.happyFamilyState && family.curChildLove == 0;
    const bool isChildLearning = family.childStageLvl() == FamilyManager::learningChild;
    return Try("build", Build, anyBuilding) || (untasted != ItemType::None && Try("taste", Taste, untasted))
        || (canBeHappy && Try("walk with the spouse", WalkWithSpouse)) || Try("feed the baby", FeedBaby)
        || (isChildLearning && Try("teach the child", WalkWithChild))
        || (!earned.littleMonsterState && Try("hunt the cat", Hunt, AIType::Cat))
        || (!earned.loveState && Try("bring a gift", GiveGift)) || Try("save up", WorkOn, anyBuilding)
        || (!IsWinter() && Try("find gold cheese", FindGoldCheese))
        || (!earned.soldierState && Try("hunt", Hunt, AIType::Spider | AIType::Mouse));
}

/// Full heaps are eaten down, so that there is always something to gather.
bool Planner::FillStores()
{
    return Try("dig snow", DigSnow) || Try("gather", Gather, LocalFood()) || Try("feast", Feast);
}

} // namespace Autoplay
