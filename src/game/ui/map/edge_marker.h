#pragma once

#include "game/ui/hud/player_binding.h"

class Image;

/// An image that floats over something ahead of the mouse, and keeps to the screen's edge when that is out of view.
class EdgeMarker : public PlayerBoundUI {
public:
    void OnInitializeUI() override;

protected:
    /// Shows the image if the target lies ahead of the mouse, and hides it otherwise.
    void PointAt(Vec3 target);
    void Hide();
    /// Counts this frame, and answers whether it is time to look for a nearer target.
    bool IsSearchDue();

    Ref<SceneObject> playerGO;
    float recalcInterval = 1;
    float recalcCooldown = 0;
    /// Panels that would hide the marker, from the top of the screen down.
    std::vector<Ref<SceneObject>> keepBelow;
    FIELDS(recalcInterval, recalcCooldown, keepBelow)

private:
    void PlaceAt(Vec2 pixel);

    Ref<Image> img;
    Vec2 restingPivot{0};
};
