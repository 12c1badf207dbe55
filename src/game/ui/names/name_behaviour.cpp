/*
 * Registers the name component, whose one accessor is inline in the header.
 */
#include "game/ui/names/name_behaviour.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(NameBehaviour)
