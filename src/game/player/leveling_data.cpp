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
    const auto range = std::ranges::find_if(
        levelRanges, [&](const LevelRange& each) { return each.minLevel <= curLevel && curLevel <= each.maxLevel; });
    if (range != levelRanges.end())
        maxExp = range->exp;
}

bool LevelingData::IsSound() const
{
    if (levelRanges.empty() || curLevel < 0 || curLevel > highestSoundLevel)
        return false;
    const float cheapestLevel = std::min(maxExp, std::ranges::min(levelRanges, {}, &LevelRange::exp).exp);
    // An autosave from a level-up handler may hold a little more than `maxExp`.
    return cheapestLevel >= leastExpPerLevel && curExp >= 0 && curExp <= maxExp + cheapestLevel * mostLevelsAtOnce;
}
