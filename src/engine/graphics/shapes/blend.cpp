/*
 * Joins and carves solids by taking rounded minima of their distances, then turns the result into
 * one mesh. The constructor reads the members, and DistanceTo folds them in the listed order, so a
 * carving member cuts only what stands before it. Build passes that field to Isosurface with
 * bounds and a triangle budget, and Dress gives each vertex of the mesh a colour and joints
 * weighted by nearness to the members.
 */
#include "engine/graphics/shapes/blend.h"

#include "engine/graphics/shapes/isosurface.h"
#include "engine/graphics/shapes/reading.h"

#include <algorithm>

namespace {

/// The lesser of two distances, rounded off where they are within `melt` of each other.
float SmoothMin(float a, float b, float melt)
{
    // Closeness is 1 where the two are equal and 0 once they are `melt` apart. With a = b = 0.2
    // and a melt of 0.4 the result is 0.2 - 0.1 = 0.1. The melt divides, so it must be above 0.
    const float closeness = std::max(melt - std::abs(a - b), 0.f) / melt;
    return std::min(a, b) - closeness * closeness * melt / 4;
}

} // namespace

Blend::Blend(const Node& part, const Vocabulary& vocabulary)
    : triangles(CountOr(part, "triangles", 800))
{
    const std::vector<Node>& items = part["blend"].Items();
    const bool isColored = std::ranges::any_of(items, [](const Node& item) { return item.Find("color"); });
    for (const Node& item : items) {
        item.AllowKeys({"ball", "box", "tube", "bevel", "radius", "curved", "at", "turn", "mirror", "melt", "carve",
                        "color", "joint"});
        Member member{PlacedSolid(item), std::max(1e-4f, NumberOr(item, "melt", NumberOr(part, "melt", 0.1f))),
                      FlagOr(item, "carve", false)};
        if (!member.solid)
            item.Fail("a blend is made of balls, boxes and tubes");
        if (isColored)
            member.color.emplace(item.Find("color") ? item["color"] : part["color"], vocabulary.palette);
        for (const Node* joint : OneOrMany(item, "joint"))
            member.chain.push_back(vocabulary.skeleton.Require(*joint));
        members.push_back(std::move(member));
    }
    if (members.empty() || members[0].carves)
        part.Fail("a blend begins with a solid");
}

float Blend::DistanceTo(Vec3 point) const
{
    float distance = 1e9f;
    for (const Member& member : members) {
        const float own = member.solid.DistanceTo(point);
        // Carving keeps what is outside the solid: at distance -0.5 and own -0.2, with a small
        // melt, it gives -min(0.5, -0.2) = 0.2, which is outside.
        distance = member.carves ? -SmoothMin(-distance, own, member.melt) : SmoothMin(distance, own, member.melt);
    }
    return distance;
}

Surface Blend::Build(const Workshop& workshop) const
{
    MeshBounds bounds = members[0].solid.Extent();
    std::vector<Vec3> colors;
    for (const Member& member : members) {
        colors.push_back(member.color ? member.color->In(workshop.palette).Rgb() : unpainted);
        const MeshBounds own = member.solid.Extent();
        // Melting pushes the skin out past the solids, so each adds half its melt as a margin.
        // Carving only takes away and needs no room.
        if (!member.carves)
            bounds = {glm::min(bounds.min, own.min - member.melt / 2), glm::max(bounds.max, own.max + member.melt / 2)};
    }
    const int budget = std::max(workshop.Cuts(workshop.Cuts(triangles, 60), 60), triangles / 4);
    Mesh mesh = Isosurface([this](Vec3 point) { return DistanceTo(point); }, bounds, budget);
    for (Vertex& vertex : mesh.vertices)
        Dress(vertex, workshop, colors);
    return {mesh, {}};
}

void Blend::Dress(Vertex& vertex, const Workshop& workshop, const std::vector<Vec3>& colors) const
{
    JointMix joints;
    Vec3 color(0);
    float total = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[i];
        const float distance = member.solid.DistanceTo(vertex.position) * (member.carves ? -1.f : 1.f);
        const float gap = (member.carves ? std::abs(distance) : std::max(distance, 0.f)) / member.melt;
        // On or in a solid the share is 1, and one melt away it is about 0.0025. The cap of 60
        // keeps it above 0, so `total` can be divided by.
        const float share = std::exp(-std::min(6 * gap, 60.f));
        color += colors[i] * share;
        total += share;

        // The mirrored half is bound as if it lay on the other side, and then each joint is
        // exchanged for its twin.
        const bool isReflection = member.solid.IsMirrored() && vertex.position.x < 0;
        Vertex own{.position = vertex.position * Vec3(isReflection ? -1 : 1, 1, 1)};
        if (!member.chain.empty())
            workshop.skeleton.Bind(own, member.chain);
        if (isReflection)
            for (std::uint8_t& joint : own.joints)
                joint = static_cast<std::uint8_t>(workshop.skeleton.joints[joint].twin);
        joints.Add(own, share);
    }
    vertex.color = color / total;
    joints.ApplyTo(vertex);
}
