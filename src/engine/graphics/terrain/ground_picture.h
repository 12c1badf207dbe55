#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/drawing/shade_map.h"

class Terrain;
struct HeightGrid;
struct LightSettings;

/// A terrain seen from above: its paints, with the shade of everything that stands on it. Both are taken from the
/// build's bake of the scene when it matches.
class GroundPicture {
public:
    GroundPicture(const Terrain& terrain, const LightSettings& light);

    /// The paints alone, one pixel to each point of the grid.
    static Bitmap Unshaded(const Terrain& terrain);

    /// The colour of the ground, and in alpha how bare it is. x runs to the right, and z grows from the first row on.
    /// The whole is large, so it comes a few rows at a time.
    Bitmap Paint(int firstRow, int rows) const;
    /// Lets go of the baked painting once it has been handed on, since it is large.
    void ForgetPainting() { std::string().swap(painting); }
    const ShadeMap& Shade() const { return shade; }

    // Places are the landscape's own.
    Vec3 ColorAt(Vec2 place) const;
    /// What the shade at a place multiplies colours by.
    Vec3 LightAt(Vec2 place) const;

private:
    glm::ivec2 TexelAt(Vec2 place) const;
    Vec4 ColorOn(int x, int y) const;
    Vec3 LightOn(int x, int y) const;

    const HeightGrid& grid;
    float landSize;
    Vec3 shadeColor;
    ShadeMap shade;
    std::vector<Vec4> paints;
    /// The whole of what Paint gives, top row first, when it was baked.
    std::string painting;
};
