#pragma once

#include "engine/graphics/shapes/shape.h"

/// A colour as data writes it: a palette's name or six hex digits, perhaps times a brightness ("fur*0.8").
class Swatch {
public:
    Swatch(const Node& node, const Palette& palette);
    Color In(const Palette& palette) const;

private:
    std::string name;
    Color literal;
    float brightness = 1;
};

/// An area of a part in another colour: where all the regions that it names overlap.
class Patch {
public:
    Patch(const Node& node, const Palette& palette);
    void Apply(Surface& surface, const Workshop& workshop) const;

    /// Negative inside the patch.
    float DistanceTo(const Vertex& vertex, float along) const;

private:
    void Tint(Vertex& vertex, Vec3 paint, float share) const;

    Swatch color;
    std::string when;
    float soft, amount, glow;
    PlacedSolid solid;
    Vec3 low, high;
    Vec3 facing;
    float spread, stripes, blotches, cover, offset;
    std::optional<int> stripeAxis = 1;
    Vec2 rough{0, 1};
    int seed;
};

/// The colours of a part: a plain colour or a gradient, then patches, then mottling.
class Paint {
public:
    Paint(const Node& part, const Palette& palette);
    void Apply(Surface& surface, const Workshop& workshop) const;

private:
    void Fill(Surface& surface, const Palette& palette) const;

    std::vector<Swatch> colors;
    /// An axis, or `outwards` from the y axis; with none, the shape's length or else y.
    std::optional<int> direction;
    std::vector<Patch> patches;
    Vec2 mottle{0, 1};
    float glow;
    int seed;
};
