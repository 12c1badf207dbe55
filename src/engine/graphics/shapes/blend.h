#pragma once

#include "engine/graphics/shapes/paint.h"

/// Solids melted into one smooth skin, which takes its colours and joints from whichever is nearest.
class Blend : public Shape {
public:
    Blend(const Node& part, const Vocabulary& vocabulary);
    Surface Build(const Workshop& workshop) const override;

private:
    struct Member {
        PlacedSolid solid;
        float melt;
        bool carves;
        std::optional<Swatch> color{};
        std::vector<int> chain{};
    };

    float DistanceTo(Vec3 point) const;
    void Dress(Vertex& vertex, const Workshop& workshop, const std::vector<Vec3>& colors) const;

    std::vector<Member> members;
    int triangles;
};
