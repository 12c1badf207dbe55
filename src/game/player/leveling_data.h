#pragma once

#include "engine/scene/event.h"
#include "engine/scene/fields.h"

/// The experience that each level from `minLevel` to `maxLevel` asks for.
struct LevelRange {
    float exp = 0;
    int minLevel = 0;
    int maxLevel = 0;

    FIELDS(exp, minLevel, maxLevel)
};

/// A part of the player whose numbers grow with the level.
class ILeveling {
public:
    virtual ~ILeveling() = default;
    virtual void OnLevelChange(int _curLvl) = 0;
};

/// The player's level and experience. It is saved whole, so a game keeps the ranges that it began with.
class LevelingData {
public:
    Event<> ExpGainEvent;
    /// Once for each level gained.
    Event<> LvlUpEvent;

    int curLevel = 1;
    float curExp = 0;
    float maxExp = 0;
    std::vector<LevelRange> levelRanges;

    /// Adds the amount's magnitude with the skin's and the statue's boosts. The callback hears how many levels it gave.
    void ExpGain(float amount, const std::function<void(int)>& lvlsUpCallback = {});
    void LevelUp();
    /// A level outside every range asks for as much as the one before it.
    void InitMaxExp();

    /// False for a record on which gaining experience would never end, or would give thousands of levels at once, or
    /// whose table leaves a level without a requirement.
    bool IsSound() const;

private:
    bool Covers(const LevelRange& range) const;

    FIELDS(curLevel, curExp, maxExp, levelRanges)
};
