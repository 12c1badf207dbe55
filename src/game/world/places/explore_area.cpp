/*
 * Keeps the explored flag with the player manager and derives the collider's state from it, so an
 * area that was explored before starts with its trigger off.
 */
#include "game/world/places/explore_area.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

REGISTER_COMPONENT(ExploreArea)

void ExploreArea::Explore()
{
    MyExploreState() = true;
    UpdateCollider();
}

void ExploreArea::UpdateCollider()
{
    if (!myCol)
        myCol = GetComponent<Collider>();
    myCol->SetEnabled(!MyExploreState());
}

bool& ExploreArea::MyExploreState() const
{
    return Managers::player->exploredAreas[myId];
}
