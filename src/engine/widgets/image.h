#pragma once

#include "engine/scene/asset.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

struct Look;

/// The direction in which an image fills; `Round` goes clockwise from the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Round)

/// A panel, a sprite, or a sprite on a panel. `color` is the panel's if there is one, and else the sprite's.
class Image : public Graphic {
public:
    void Paint(Painter& painter, Box2 box) const override;
    bool IsBackground() const override { return true; }
    bool StopsTouches() const override { return solid && look; }

    Asset<Look> look;
    Sprite sprite;
    /// The colour of an icon on a panel; the theme's ink unless it is given.
    std::optional<Color> ink;
    /// Around an icon, so that it can be seen against the world.
    Color outline{0, 0, 0, 0};
    /// The share of a panel that its sprite takes.
    float spriteScale = 0.6f;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1;
    bool solid = true;
    MORE_FIELDS(Graphic, look, sprite, ink, outline, spriteScale, fill, fillAmount, solid)

private:
    void PaintSprite(Painter& painter, Box2 box) const;
};
