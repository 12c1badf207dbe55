#include "game/quests/quest_manager.h"

#include "engine/scene/reflection.h"
#include "game/quests/quest_spawner.h"

REGISTER_COMPONENT(QuestManager)
