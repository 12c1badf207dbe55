/*
 * Draws an arrow from a teleport to its destination, if it has one and drawing is on.
 */
#include "game/world/places/teleport.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(Teleport, LocationTrigger, SceneChangeTrigger)

void Teleport::DrawGizmos(GizmoLines& lines) const
{
    if (drawGizmos && teleportOut)
        lines.Arrow(Position(), teleportOut->Position(), teleportInColor);
}
