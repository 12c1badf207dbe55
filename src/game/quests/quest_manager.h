#pragma once

#include "game/core/save/saving_manager.h"

class QuestSpawner;

/// What the quests remember from one run of the game to the next.
class QuestManager : public SavingManager {
public:
    void Init() { Load("QuestManager", {"isQuestArrowShowed", "curSceneQuestCounter"}); }

    Ref<QuestSpawner> questSpawner;
    bool isQuestArrowShowed = false;
    /// Quests completed since the last scene change.
    int curSceneQuestCounter = 0;
    /// From this count on, a quest may send the player to the other side.
    int maxSceneQuestCounter = 15;

private:
    bool IsSound(std::string_view key) const override;

    MORE_FIELDS(SavingManager, questSpawner, isQuestArrowShowed, curSceneQuestCounter, maxSceneQuestCounter)
};
