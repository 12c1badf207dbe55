#pragma once

#include "game/core/save/saving_manager.h"
#include "game/quests/achievements_data.h"

/// The saved counters that belong to no other manager. A piece of help stops for good when its count reaches its limit.
class ServiceManager : public SavingManager {
public:
    void Init();

    AchievementsData achievementsData;
    std::int64_t storageResBrought = 0;
    int maxTPArrowCount = 4;
    int curTPArrowCount = 0;
    bool isHouseRewarded = false;
    int curhouseEnterIUCCount = 0;
    int maxHouseEnterIUCCount = 3;
    int curForestHoleArrowsCount = 0;
    int maxForestHoleArrowsCount = 1;
    int curHouseEnterArrowCount = 0;
    int maxHouseEnterArrowCount = 1;

private:
    MORE_FIELDS(SavingManager, achievementsData, storageResBrought, maxTPArrowCount, curTPArrowCount, isHouseRewarded,
                curhouseEnterIUCCount, maxHouseEnterIUCCount, curForestHoleArrowsCount, maxForestHoleArrowsCount,
                curHouseEnterArrowCount, maxHouseEnterArrowCount)
};
