/*
 * Takes the first object tagged Hole and gathers the teleports under it whose own tag is
 * HoleEnter; without such an object the list is empty.
 */
#include "game/ui/map/hole_entrances.h"

#include "engine/scene/scenes.h"
#include "game/world/places/teleport.h"

std::vector<Ref<Teleport>> FindHoleEntrances()
{
    const std::vector<Ref<SceneObject>> holes = Scenes::FindTagged("Hole");
    if (holes.empty())
        return {};
    std::vector<Ref<Teleport>> entrances = holes.front()->GetComponentsInChildren<Teleport>(Inactive::Include);
    std::erase_if(entrances, [](const Teleport* entrance) { return entrance->Object().Tag() != "HoleEnter"; });
    return entrances;
}
