/*
 * Gathers the burrow's entrances each time the player spawns, then every late frame points the
 * marker at the nearest one or hides it. The search runs only when the base class says that it is
 * due. The choice between showing and hiding is made from the stored result each frame, and at
 * once when the location changes.
 */
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/map/edge_marker.h"
#include "game/ui/map/hole_entrances.h"
#include "game/ui/map/nearest.h"
#include "game/world/places/teleport.h"

/// Marks the nearest way into the burrow while the mouse is outside.
class NearestHoleEnterIcon : public EdgeMarker {
public:
    NearestHoleEnterIcon() { recalcInterval = 2; }

private:
    void OnPlayerSpawned(SceneObject& player) override
    {
        playerGO = player;
        holeEnters = FindHoleEntrances();
        if (FindParts(player, "NearestHoleEnterIcon", teleporter))
            teleporter->ChangeLocationEvent.Subscribe(this, &NearestHoleEnterIcon::OnChangeLoc);
    }

    void OnLateFrame() override
    {
        // Nothing runs until a spawn has found the teleporter; playerGO is set before that, so it
        // can be read below.
        if (!teleporter)
            return;
        if (IsSearchDue())
            curNearestEnter = NearestTo(playerGO->Position(), holeEnters);
        OnChangeLoc();
    }

    void OnChangeLoc()
    {
        if (curNearestEnter && HasAny(Managers::player->CurLocation(), outsideHoleMask))
            PointAt(curNearestEnter->Position());
        else
            Hide();
    }

    Ref<PlayerTeleporter> teleporter;
    std::vector<Ref<Teleport>> holeEnters;
    Ref<Teleport> curNearestEnter;
    LocationType outsideHoleMask = Locations::outside;
    MORE_FIELDS(EdgeMarker, holeEnters, curNearestEnter, outsideHoleMask)
};

REGISTER_COMPONENT(NearestHoleEnterIcon)
