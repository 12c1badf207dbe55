/*
 * Keeps the books of a game. Record moves the clock of played seconds on, adds to the totals of
 * the errand and tests the milestones; Mishap counts troubles by the same clock and throws when
 * they come too close together. The milestones are a table of names and conditions, made once, and
 * the conditions read the state of the game at the moment they are called. Summary turns the
 * totals into text, while Write sends single entries to the stream, if there is one.
 */
#include "drive/autoplay/diary.h"

#include "drive/autoplay/senses.h"
#include "engine/system/error.h"
#include "game/core/services/service_manager.h"
#include "game/family/family_manager.h"
#include "game/world/burrow/holes_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <ostream>

namespace Autoplay {

namespace {

using Milestones = std::vector<std::pair<std::string, std::function<bool()>>>;

void AddAchievements(Milestones& milestones)
{
    using Data = AchievementsData;
    const std::pair<const char*, bool Data::*> achievements[] = {
        {"home sweet home", &Data::homeSweetHomeState},
        {"marriage", &Data::marriageState},
        {"first child", &Data::genesState},
        {"responsible parents", &Data::responsibleParentsState},
        {"happy family", &Data::happyFamilyState},
        {"love", &Data::loveState},
        {"soldier", &Data::soldierState},
        {"little monster", &Data::littleMonsterState},
        {"gourmet", &Data::gourmetState},
        {"glutton", &Data::gluttonState},
        {"gatherer", &Data::gathererState},
        {"cleaner", &Data::cleanerState},
        {"gold rush", &Data::goldRushState},
        {"hard worker", &Data::hardWorkerState},
        {"thank you", &Data::thankyouState},
        {"forest owner", &Data::forestOwnerState},
    };
    // The member pointer is copied into the lambda, which outlives this loop. The achievements are
    // looked up again at each call, so the answer follows the game.
    for (const auto& [name, state] : achievements)
        milestones.emplace_back(name, [state = state] { return Managers::service->achievementsData.*state; });
}

Milestones MakeMilestones()
{
    // Level 0 already counts as built, as a nest that is not there yet has a level below zero.
    Milestones milestones{
        {"first nest", [] { return Managers::holes->LevelOf(ConstructionType::Forest_Bedroom_Nest) >= 0; }},
        {"first winter", IsWinter},
        {"cottage", [] { return !IsInForest(); }},
    };
    for (const int level : {5, 10, 15, 20, 35, 50, 75, 100})
        milestones.emplace_back(fmt::format("level {}", level), [level] { return Level() >= level; });
    for (const ConstructionType type : EnumValues<ConstructionType>()) {
        milestones.emplace_back("finished " + NameOf(type), [type] {
            // A type that the burrow has no record of gives null and simply remains unfinished.
            const HolesManager::BuildingUpgradeState* building = Managers::holes->FindBuilding(type);
            return building && building->curUpgrade == building->maxUpgrade;
        });
    }
    AddAchievements(milestones);
    return milestones;
}

const Milestones& AllMilestones()
{
    // Made on the first call and kept. Making it calls none of the conditions, so a name can be
    // checked before the game is being played.
    static const Milestones milestones = MakeMilestones();
    return milestones;
}

/// What must level off however long the game is played.
std::string Census()
{
    int objects = 0;
    // The search is used as a walk over the whole scene: the visitor always answers false, so it
    // never stops early. Inactive objects count too, since hidden ones can pile up just as well.
    Scenes::Root().FindFirst(
        [&](SceneObject&) {
            ++objects;
            return false;
        },
        Inactive::Include);
    // Large blocks are mapped separately and are missing from uordblks, so hblkhd is added. The
    // shift turns bytes into MB: 52428800 becomes 50.
    const struct mallinfo2 heap = mallinfo2();
    return fmt::format("level {}, {} objects in {}, {} MB allocated", Level(), objects, Scenes::ActiveName(),
                       (heap.uordblks + heap.hblkhd) >> 20);
}

std::string Clock(double seconds)
{
    // Fractions are cut off: 3725.9 seconds become " 1:02:05".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:2}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace

void Diary::Record(const std::string& errand, double seconds)
{
    constexpr double hour = 3600;
    played += seconds;
    // True when this errand crossed a full hour. From 3590, an errand of 20 s leads to 3610, and
    // the remainder 10 is less than 20. This only works after the time has been added.
    if (std::fmod(played, hour) < seconds)
        Write("    (" + Census() + ")");
    ++errands[errand].count;
    errands[errand].seconds += seconds;
    if (isDetailed)
        Write(fmt::format("    {} ({:.0f} s)", errand, seconds));
    // Only the first time is kept, and only that is written, so a condition that lapses, such as
    // winter, keeps its milestone. The time is that of the errand's end, and whatever held only in
    // the middle of an errand goes unnoticed.
    for (const auto& [name, isReached] : AllMilestones()) {
        if (isReached() && reached.try_emplace(name, played).second)
            Write(name);
    }
}

void Diary::Mishap(const std::string& kind, const std::string& detail)
{
    ++mishaps[kind];
    Write(fmt::format("    ({}: {})", kind, detail));
    constexpr size_t tooMany = 30;
    constexpr double seconds = 300;
    // Forgets what is more than 300 s old before counting: at 1000 s, entries before 700 s go. The
    // clock stands still during an errand, so all mishaps within one bear the same time.
    std::erase_if(recentMishaps, [&](double time) { return time < played - seconds; });
    recentMishaps.push_back(played);
    if (recentMishaps.size() == tooMany)
        throw Error(fmt::format("the player gets nowhere ({}: {})", kind, detail));
}

std::optional<double> Diary::When(const std::string& milestone) const
{
    const auto found = reached.find(milestone);
    return found == reached.end() ? std::nullopt : std::optional(found->second);
}

bool Diary::IsMilestone(const std::string& name)
{
    return std::ranges::any_of(AllMilestones(), [&](const auto& milestone) { return milestone.first == name; });
}

std::string Diary::Summary() const
{
    std::string text = fmt::format("Played {} to level {}.", Clock(played), Level());
    for (const auto& [name, total] : errands) {
        // The count is at least 1, because Record raises it whenever it makes an entry, so the
        // average never divides by zero.
        text += fmt::format("\n{} {:5} x {:3.0f} s  {}", Clock(total.seconds), total.count, total.seconds / total.count,
                            name);
    }
    for (const auto& [kind, count] : mishaps)
        text += fmt::format("\n{}: {}", kind, count);
    return text;
}

void Diary::Write(const std::string& entry) const
{
    // Flushes each line, so that the entries can be followed while the game runs.
    if (out)
        *out << Clock(played) << "  " << entry << std::endl;
}

} // namespace Autoplay
