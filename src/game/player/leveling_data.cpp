#include "game/player/leveling_data.h"

#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float leastExpPerLevel = 1;
constexpr float mostLevelsAtOnce = 100;
constexpr int highestSoundLevel = 1'000'000;

float ExpBoost()
{
    float boost = 0;
    if (Managers::skin->IsWorn(SkinType::Decorative))
        boost += Managers::skin->decorative_ExpBoost;
    if (Managers::holes->IsStatueBuilt(ConstructionType::House_SpoungeDuck_Statue))
        boost += Managers::holes->ducktoy_expBoost;
    return boost;
}

} // namespace

void LevelingData::ExpGain(float amount, const std::function<void(int)>& lvlsUpCallback)
{
    curExp += std::abs(amount) * (1 + ExpBoost());
    int gained = 0;
    for (; curExp >= maxExp && maxExp > 0; ++gained)
        LevelUp();
    if (gained > 0 && lvlsUpCallback)
        lvlsUpCallback(gained);
    ExpGainEvent.Raise();
}

void LevelingData::LevelUp()
{
    ++curLevel;
    curExp -= maxExp;
    InitMaxExp();
    LvlUpEvent.Raise();
    Oskren::Input::FireAchievementEvent(AchievementType::Level);
}

void LevelingData::InitMaxExp()
{
    const auto range = std::ranges::find_if(levelRanges, [&](const LevelRange& each) { return Covers(each); });
    if (range != levelRanges.end())
        maxExp = range->exp;
}

bool LevelingData::IsSound() const
{
    if (levelRanges.empty() || curLevel < 0 || curLevel > highestSoundLevel)
        return false;
    // The ranges follow each other from the first level on, so that every level has one requirement.
    if (levelRanges.front().minLevel > LevelingData().curLevel)
        return false;
    for (size_t i = 0; i < levelRanges.size(); ++i) {
        const LevelRange& range = levelRanges[i];
        if (range.maxLevel < range.minLevel || (i > 0 && range.minLevel != levelRanges[i - 1].maxLevel + 1))
            return false;
    }
    // Each level-up takes the requirement from the table, so a level outside it, or another requirement, was never
    // saved by the game.
    if (std::ranges::none_of(levelRanges, [&](const LevelRange& each) { return Covers(each); })
        || std::ranges::find(levelRanges, maxExp, &LevelRange::exp) == levelRanges.end())
        return false;
    const float cheapestLevel = std::ranges::min(levelRanges, {}, &LevelRange::exp).exp;
    // An autosave from a level-up handler may hold a little more than `maxExp`.
    return cheapestLevel >= leastExpPerLevel && curExp >= 0 && curExp <= maxExp + cheapestLevel * mostLevelsAtOnce;
}

bool LevelingData::Covers(const LevelRange& range) const
{
    return range.minLevel <= curLevel && curLevel <= range.maxLevel;
}
