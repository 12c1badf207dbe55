#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/ground.h"

#include <optional>
#include <string>
#include <string_view>

struct LandFeature;

/// What the ground looks like where one paint covers it.
struct GroundPaint {
    /// The ground wanders between these two.
    Color color{0.44f, 0.64f, 0.29f};
    std::optional<Color> patches;
    /// From 0, a carpet of small leaves, to 1, bare grit.
    float bare = 0;
    /// How thickly grass grows, from 0 to 1, and how tall.
    float grass = 0;
    float grassHeight = 1.1f;
    Color grassTips{0.72f, 0.83f, 0.38f};
    /// The colours of the blossoms in the grass, and the share of tufts that bear one.
    std::vector<Color> flowers;
    float flowering = 0.06f;
    FIELDS(color, patches, bare, grass, grassHeight, grassTips, flowers, flowering)
};

/// The shape, paints and water of a square of land, from data/terrain. Its corner is at the origin.
class Landscape {
public:
    static constexpr std::string_view catalogue = "terrain";

    struct Paint {
        std::string name;
        GroundPaint look;
        /// For each point of the grid; the shares of all paints there add up to 1.
        std::vector<float> shares;
    };

    explicit Landscape(const Node& description);

    float Size() const { return (grid.columns - 1) * grid.spacing; }
    const HeightGrid& Grid() const { return grid; }
    const std::vector<Paint>& Paints() const { return paints; }
    /// Fails on an unknown name.
    std::size_t PaintIndex(const Node& name) const;

    // Places beyond the edge count as the nearest place on it.
    float HeightAt(Vec2 place) const { return Sample(grid.heights, place); }
    Vec3 NormalAt(Vec2 place) const;
    float ShareAt(std::size_t paint, Vec2 place) const { return Sample(paints[paint].shares, place); }
    /// How far the water's surface is above the ground: negative on the banks and on dry land.
    float WaterDepthAt(Vec2 place) const { return Sample(waterDepths, place); }

private:
    float Sample(const std::vector<float>& values, Vec2 place) const;
    /// Lays out every feature on the flat land.
    void Shape(const Node& data);
    void Apply(const LandFeature& feature, const Node& data, int seed);
    void Flood(const LandFeature& feature, std::size_t point, float outside, float along);
    /// The heights, the water's depths and the paints' shares, which are what the build bakes.
    std::vector<std::vector<float>*> Layers();
    std::string Packed();
    bool Unpack(std::string_view bytes);

    HeightGrid grid;
    std::vector<Paint> paints;
    std::vector<std::optional<float>> waterLevels;
    std::vector<float> waterDepths;
};
