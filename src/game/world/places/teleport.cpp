#include "game/world/places/teleport.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(Teleport, LocationTrigger, SceneChangeTrigger)
