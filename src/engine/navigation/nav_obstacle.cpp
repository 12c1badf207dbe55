/*
 * Keeps one process-wide list of the enabled obstacles, in the order they were switched on: each
 * adds and removes itself.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(NavObstacle)

namespace {

ProcessWide<std::vector<Ref<NavObstacle>>> obstacles;

} // namespace

const std::vector<Ref<NavObstacle>>& NavObstacle::All()
{
    return *obstacles;
}

void NavObstacle::OnEnable()
{
    obstacles->emplace_back(this);
}

void NavObstacle::OnDisable()
{
    std::erase(*obstacles, this);
}
