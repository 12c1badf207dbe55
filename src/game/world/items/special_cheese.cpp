/*
 * Places a gold cheese for each flag in `goldCheeseState` that is still true, and clears the flag
 * when the piece is unspawned. A piece and its flag are matched by the position of the spawn point
 * among the children, so reordering the points would shift saved progress. Placement waits for
 * `WhenLoaded`, because it reads those saved flags.
 */
#include "game/world/items/special_cheese.h"

#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/items/items_manager.h"
#include "game/world/spawning/spawn_info.h"
#include "game/world/spawning/spawn_point.h"

REGISTER_COMPONENT(SpecialCheese, SpecialCheeseSpawner)

namespace {

std::vector<bool>& CheeseState()
{
    return Managers::items->goldCheeseState;
}

} // namespace

void SpecialCheese::OnFrame()
{
    if (rendUpdateCooldown < rendUpdateInterval) {
        rendUpdateCooldown += Time::Delta();
    } else if (const SceneObject* player = Managers::player->playerGO) {
        rendUpdateCooldown = 0;
        // Only the model is switched, so the object that carries this component stays active.
        MeshObj().SetActive(Distance(Position(), player->Position()) < Managers::items->ForestDisableRenderDist);
    }
}

void SpecialCheese::PickCheese()
{
    pickClip.PlayOn(audioSource);
    SelfDestroy();
}

void SpecialCheese::SelfDestroy()
{
    Object().SetActive(false);
    UnspawnOrDestroy(Object());
}

void SpecialCheeseSpawner::OnStart()
{
    Managers::items->WhenLoaded(this, &SpecialCheeseSpawner::SetUp);
}

void SpecialCheeseSpawner::SetUp()
{
    const auto cheeseSpawnPoints = GetComponentsInChildren<SpawnPoint>(Inactive::Include);
    // Flags for another number of points cannot be matched: with 3 saved flags and 5 points, all 5
    // pieces are placed again.
    if (CheeseState().size() != cheeseSpawnPoints.size())
        CheeseState().assign(cheeseSpawnPoints.size(), true);
    for (size_t index = 0; index < cheeseSpawnPoints.size(); ++index) {
        if (CheeseState()[index])
            Spawn(cheeseSpawnPoints[index]->Object(), index);
        cheeseSpawnPoints[index]->DestroyComponent();
    }
}

void SpecialCheeseSpawner::Spawn(const SceneObject& point, size_t index)
{
    const auto args = std::make_shared<ItemSpawnArgs>();
    // `index` is captured by value, since the callback runs long after `Spawn` has returned.
    args->unspawnCallback = [index](SpawnInfo& info) {
        CheeseState().at(index) = false;
        info.Object().SetActive(false);
    };
    prefab->Instantiate(point.Position(), point.Rotation(), objectPool).GetComponent<ItemSpawnInfo>()->InitSpawn(args);
}
