#include "game/quests/quest_manager.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(QuestManager)
