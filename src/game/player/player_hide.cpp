/*
 * Lists the hiding colliders that the mouse touches and raises HideEvent only for the first
 * entered and the last left, so overlapping places count as one.
 */
#include "game/player/player_hide.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/player/near_list.h"

REGISTER_COMPONENT(PlayerHide)

void PlayerHide::OnTriggerEnter(Collider& other)
{
    if (other.Object().GetLayer() == hideLayer && AddOnce(hideCols, other) && hideCols.size() == 1)
        HideEvent.Raise(true);
}

void PlayerHide::OnTriggerExit(Collider& other)
{
    if (Remove(hideCols, other) && hideCols.empty())
        HideEvent.Raise(false);
}
