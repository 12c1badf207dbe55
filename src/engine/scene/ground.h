#pragma once

#include "engine/scene/math.h"
#include "engine/scene/ref.h"

#include <vector>

class Node;

/// Heights on a square grid that starts at its object's position and runs along x and z.
struct HeightGrid {
    int columns = 0;
    int rows = 0;
    float spacing = 1;
    /// Row after row: `heights[z * columns + x]`. Each cell is split from (x + 1, z) to (x, z + 1).
    std::vector<float> heights;
};

/// The land that data stands things on. A component that is one must come before them in its scene.
/// Places are in world space.
class Ground {
public:
    virtual ~Ground() = default;

    /// The loaded scene's ground, or none.
    static Ref<Ground>& Current();

    virtual const HeightGrid& Grid() const = 0;
    virtual float HeightAt(float x, float z) const = 0;
    virtual Vec3 NormalAt(float x, float z) const = 0;
    /// How much of the named paint (a path, a meadow) covers a place, from 0 to 1. An unknown name fails.
    virtual float PaintAt(const Node& paint, float x, float z) const = 0;
};
