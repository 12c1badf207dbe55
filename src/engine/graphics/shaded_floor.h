#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/scene/component.h"

/// Lays the shade of static furniture on a level rectangle around its object, as a terrain does for itself.
class ShadedFloor : public Component {
public:
    /// The shade as a picture to lay over the floor: x to the right, and z growing from the first row on.
    Bitmap Bake() const;

    /// Along the world's x and z.
    Vec2 size{20};
    /// Only what is lower than this throws shade, which keeps the ceiling out of it.
    float height = 30;
    Color color{0.2f, 0.1f, 0.08f, 0.5f};
    FIELDS(size, height, color)

private:
    void OnEnable() override;
    void OnDisable() override;
};
