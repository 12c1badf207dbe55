/*
 * Registers the statues and entrances, and shows an entrance's objects from level 0 upwards,
 * hiding them at -1.
 */
#include "game/world/burrow/statues.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(HeartStatue, TreeStatue, VelunorStatue, WaterStorageStatue, MoneybagStatue, MousetrapStatue,
                   SpoungeDuckToyStatue, HoleEntrance)

void HoleEntrance::ShowLevel()
{
    for (const Ref<SceneObject>& object : myBuildObjs)
        object->SetActive(CurUpgrade() >= 0);
}
