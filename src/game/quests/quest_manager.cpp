#include "game/quests/quest_manager.h"

#include "engine/scene/reflection.h"
#include "game/quests/quest_spawner.h"

REGISTER_COMPONENT(QuestManager)

namespace {

// Each completion is followed by a pause of three seconds, so this many on one side would take more than three days
// of play without one change of scene.
constexpr int mostSceneQuests = 100'000;

} // namespace

bool QuestManager::IsSound(std::string_view key) const
{
    // Nothing takes from the counter: it only rises, and goes back to 0.
    return key != "curSceneQuestCounter" || (curSceneQuestCounter >= 0 && curSceneQuestCounter <= mostSceneQuests);
}
