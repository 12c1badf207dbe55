#pragma once

#include "engine/scene/component.h"
#include "game/player/explore_area_id.h"

/// A part of the world that is explored, once, by walking into its trigger.
class ExploreArea : public Component {
public:
    ExploreAreaId Id() const { return myId; }
    void Explore();

private:
    void OnStart() override { UpdateCollider(); }
    void UpdateCollider();
    bool& MyExploreState() const;

    ExploreAreaId myId = ExploreAreaId::ForestArea1;
    Ref<Collider> myCol;
    FIELDS(myId, myCol)
};
