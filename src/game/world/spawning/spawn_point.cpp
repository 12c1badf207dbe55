/*
 * Turns spawn point objects of the scene into plain records. `SpawnPointsUnder` collects the
 * direct children that carry a `SpawnPoint`, `RecordSpawnPoints` copies their pose, and
 * `TakeSpawnPoints` also destroys the objects. A record starts free and without a penalty,
 * whatever the busy flag of its point says.
 */
#include "game/world/spawning/spawn_point.h"

#include "engine/graphics/gizmo.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/items/items_manager.h"

REGISTER_COMPONENT(SpawnPoint, SnowHeapSpawnPoint)

void SpawnPoint::OnCreate()
{
    if (SceneObject* marker = MeshTransf())
        marker->SetActive(false);
}

bool SnowHeapSpawnPoint::IsBusy() const
{
    // Null while there is no player, and then only the flag counts.
    const SceneObject* player = Managers::player->playerGO;
    return SpawnPoint::IsBusy() || (player && Distance(Position(), player->Position()) < playerRadiusToBan);
}

SpawnPointMeta::SpawnPointMeta(const SpawnPoint& spawnPoint)
    : pos(spawnPoint.Position())
    , rot(spawnPoint.Object().Rotation())
{
}

int SpawnPointMeta::MaxPriority()
{
    // One limit for all records, read anew at each call, so `IsValid` follows a change of it at
    // once.
    return Managers::items->SpawnPointMaxPrior;
}

std::vector<Ref<SpawnPoint>> SpawnPointsUnder(const SceneObject& parent)
{
    std::vector<Ref<SpawnPoint>> points;
    for (const SceneObject* child : parent.Children()) {
        if (const Ref<SpawnPoint> point = child->GetComponent<SpawnPoint>())
            points.push_back(point);
    }
    return points;
}

std::vector<SpawnPointMeta> RecordSpawnPoints(const SceneObject& parent)
{
    std::vector<SpawnPointMeta> records;
    for (const Ref<SpawnPoint>& point : SpawnPointsUnder(parent))
        records.emplace_back(*point);
    return records;
}

std::vector<SpawnPointMeta> TakeSpawnPoints(const SceneObject& parent)
{
    // The records must be made before the objects go, as they read their pose from them.
    std::vector<SpawnPointMeta> records = RecordSpawnPoints(parent);
    for (const Ref<SpawnPoint>& point : SpawnPointsUnder(parent))
        point->Object().Destroy();
    return records;
}

void DrawSpawnPoints(const std::vector<SpawnPointMeta>& points, GizmoLines& lines)
{
    for (const SpawnPointMeta& point : points)
        lines.Sphere(point.pos, 0.5f, point.IsValid() ? Color{0.2f, 0.9f, 0.2f} : Color{1, 0.5f, 0.1f});
}
