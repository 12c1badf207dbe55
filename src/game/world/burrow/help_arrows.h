#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"

/// Arrows that show a newcomer round the forest burrow, on the first visit only.
class HoleHelpArrows : public Component {
    void OnStart() override;
    void OnChangeLocation(LocationType previous, LocationType next);

    LocationType forestHoleMask = Locations::forestHole;
    FIELDS(forestHoleMask)
};
