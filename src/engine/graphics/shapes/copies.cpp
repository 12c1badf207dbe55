/*
 * Works out a matrix and a tint for each copy of a part. The constructor starts from a single
 * place and multiplies it by the row, ring, scatter and list patterns in that order, so a later
 * pattern repeats everything the earlier ones made. InPlace uses those places, while Over ignores
 * them and draws `count` spots on a host mesh. Both end in At, which adds the part's own move,
 * turn and scale and the random variation. Chance starts afresh from `seed` on each call.
 */
#include "engine/graphics/shapes/copies.h"

#include "engine/graphics/shapes/reading.h"
#include "engine/scene/random.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

/// From -1 to 1 on each axis.
Vec3 Jitter(RandomSource& random)
{
    // The draws keep a fixed order, x, y, then z, so that a seed leads to the same point
    // everywhere.
    const float x = random.Range(-1.f, 1.f), y = random.Range(-1.f, 1.f);
    return {x, y, random.Range(-1.f, 1.f)};
}

/// Draws `count` spots, each the loneliest of a few tries, so that they spread out without looking planted.
template <class Draw>
std::vector<Transform> Spread(int count, Draw draw)
{
    constexpr int tries = 6;
    std::vector<Transform> spots;
    while (std::ssize(spots) < count) {
        Transform best;
        // Starting below 0 lets the first try win even when it falls right on another spot. With
        // no spots yet each gap is 1e9, and the first try stays.
        float bestGap = -1;
        for (int i = 0; i < tries; ++i) {
            const Transform spot = draw();
            float gap = 1e9f;
            for (const Transform& other : spots)
                gap = std::min(gap, Distance(spot.position, other.position));
            if (gap > bestGap)
                std::tie(best, bestGap) = std::pair(spot, gap);
        }
        spots.push_back(best);
    }
    return spots;
}

std::vector<Transform> Row(const Node& row)
{
    row.AllowKeys({"count", "step", "turn", "scale"});
    const Transform step{TripleOr(row, "step", Vec3(0)), Euler(TripleOr(row, "turn", Vec3(0))),
                         row.Find("scale") ? Vec3(ReadSize(row["scale"])) : Vec3(1)};
    std::vector<Transform> spots(CountOr(row, "count", 2));
    // Turn and scale build up from copy to copy, but the position is a plain multiple, so the row
    // stays straight. With a step of 2 and a scale of 0.5, the copy at index 2 stands at 4 with
    // scale 0.25.
    for (std::size_t i = 1; i < spots.size(); ++i)
        spots[i] = {step.position * float(i), step.rotation * spots[i - 1].rotation, step.scale * spots[i - 1].scale};
    return spots;
}

std::vector<Transform> Ring(const Node& ring)
{
    ring.AllowKeys({"count", "radius", "arc", "axis"});
    const int count = CountOr(ring, "count", 6), axis = ring.Find("axis") ? ReadAxis(ring["axis"]) : 1;
    // A full circle is divided by the count, as its end meets its start: 6 copies stand 60 degrees
    // apart. An open arc is divided by the gaps, so that both ends are filled: 3 copies over 90
    // degrees stand at -45, 0 and 45.
    const float arc = NumberOr(ring, "arc", 360), step = arc / float(arc < 360 ? std::max(1, count - 1) : count);
    // The arm has to lie across the axis, or turning would not move it, so the upright axis takes
    // the forward direction instead of up.
    const Vec3 arm = (axis == 1 ? worldForward : worldUp) * NumberOr(ring, "radius", 0);
    std::vector<Transform> spots;
    for (int i = 0; i < count; ++i) {
        const Quat turn = AngleAxis(step * float(i) - (arc < 360 ? arc / 2 : 0), Vec3(axis == 0, axis == 1, axis == 2));
        spots.push_back({turn * arm, turn});
    }
    return spots;
}

std::vector<Transform> Scatter(const Node& scatter, int seed)
{
    scatter.AllowKeys({"count", "radius", "box"});
    const Node* radius = scatter.Find("radius");
    Vec3 reach = radius ? ReadTriple(*radius) : ReadTriple(scatter["box"]) / 2.f;
    // A single number means a flat disc, while a triple gives a reach for each axis.
    if (radius && radius->IsScalar())
        reach.y = 0;
    RandomSource random(seed);
    return Spread(CountOr(scatter, "count", 6), [&] {
        Vec3 point = Jitter(random);
        // Redrawing what falls outside the unit ball keeps the density even. The sign is 0 on an
        // axis without reach, which leaves it out of the test: for a flat disc (0.6, 0.9, 0.6)
        // passes, as only x and z count.
        while (radius && Length(point * glm::sign(reach)) > 1)
            point = Jitter(random);
        return Transform{point * reach};
    });
}

std::vector<Transform> Listed(const Node& list)
{
    std::vector<Transform> spots;
    for (const Node& item : list.Items()) {
        const Vec4 numbers = ReadNumbers(item, item.Items().size() == 4 ? 4 : 3);
        spots.push_back({numbers, AngleAxis(numbers.w, worldUp)});
    }
    return spots;
}

} // namespace

Copies::Copies(const Node& part)
    : own{TripleOr(part, "at", Vec3(0)), Euler(TripleOr(part, "turn", Vec3(0))),
          part.Find("scale") ? Vec3(ReadSize(part["scale"])) : Vec3(1)}
    , count(CountOr(part, "count", 1))
    , facing(Normalized(TripleOr(part, "facing", Vec3(0))))
    , spread(std::cos(glm::radians(NumberOr(part, "spread", 70))))
    , seed(CountOr(part, "seed", 1))
{
    for (const Node* row : OneOrMany(part, "row"))
        Repeat(Row(*row));
    if (const Node* ring = part.Find("ring"))
        Repeat(Ring(*ring));
    if (const Node* scatter = part.Find("scatter"))
        Repeat(Scatter(*scatter, seed));
    if (const Node* list = part.Find("copies"))
        Repeat(Listed(*list));
    if (const Node* vary = part.Find("vary")) {
        vary->AllowKeys({"at", "turn", "scale", "shade", "hue"});
        varyAt = TripleOr(*vary, "at", Vec3(0));
        varyTurn = TripleOr(*vary, "turn", Vec3(0));
        // Staying below 1 keeps the scale factor in At at 0.05 or more, so no copy vanishes or
        // turns inside out.
        varyScale = Clamp(NumberOr(*vary, "scale", 0), 0.f, 0.95f);
        varyShade = NumberOr(*vary, "shade", 0);
        varyHue = NumberOr(*vary, "hue", 0);
    }
}

void Copies::Repeat(const std::vector<Transform>& pattern)
{
    std::vector<Transform> repeated;
    // The counts multiply: a row of 3 followed by a ring of 6 makes 18 places. The new pattern is
    // the outer transform, so the ring carries whole rows around.
    for (const Transform& outer : pattern)
        for (const Transform& inner : places)
            repeated.push_back(outer.Apply(inner));
    places = std::move(repeated);
}

float Copies::Scale() const
{
    return std::max({own.scale.x, own.scale.y, own.scale.z});
}

std::vector<Copy> Copies::At(const std::vector<Transform>& spots) const
{
    RandomSource random(seed + 1000);
    std::vector<Copy> copies;
    // Each spot takes the same number of draws even where an amount is 0, so changing one kind of
    // variation does not reshuffle the others.
    for (Transform spot : spots) {
        spot.position += own.position + Jitter(random) * varyAt;
        const Quat turn = Euler(Jitter(random) * varyTurn) * own.rotation;
        const Vec3 chance = Jitter(random);
        const Transform varied{Vec3(0), turn, own.scale * (1 + chance[0] * varyScale)};
        // Hue moves red and blue in opposite directions and leaves green: a chance of 1 with a
        // `varyHue` of 0.1 multiplies by (1.1, 1, 0.9).
        const Vec3 tint = (1 + chance[1] * varyShade) * (1.f + Vec3(1, 0, -1) * chance[2] * varyHue);
        copies.push_back({spot.Matrix() * varied.Matrix(), glm::max(tint, 0.f)});
    }
    return copies;
}

std::vector<Copy> Copies::Over(const Mesh& host) const
{
    // Each triangle owns a stretch of `areas` as long as it is large, or none if it faces the wrong way.
    const auto corner = [&](std::size_t triangle, int i) -> const Vertex& {
        return host.vertices[host.indices[triangle * 3 + i]];
    };
    std::vector<float> areas;
    float total = 0;
    for (std::size_t i = 0; i < host.TriangleCount(); ++i) {
        const Vec3 face =
            glm::cross(corner(i, 1).position - corner(i, 0).position, corner(i, 2).position - corner(i, 0).position);
        // The cross product is twice the triangle's area, which does no harm, as areas are only
        // weighed against their total. `spread` is a cosine, so multiplying it by the length
        // avoids dividing by 0 on a degenerate triangle.
        if (facing == Vec3(0) || glm::dot(face, facing) >= spread * Length(face))
            total += Length(face);
        areas.push_back(total);
    }
    if (total == 0)
        return {};
    RandomSource random(seed);
    return At(Spread(count, [&] {
        // With areas 2, 0 and 3 the running totals are 2, 2 and 5: a draw of 1.5 finds the first
        // triangle and 4 the third, never the empty second. Keeping the draw above 0 skips empty
        // triangles at the start, and keeping it below the total keeps the index in range.
        const std::size_t i = std::ranges::lower_bound(areas, total * random.Range(1e-6f, 0.999999f)) - areas.begin();
        // Without the root the points would crowd towards corner 0, where the triangle is narrow.
        const float out = std::sqrt(random.Value()), side = random.Value();
        const auto mix = [&](Vec3 Vertex::*field) {
            return Lerp(corner(i, 0).*field, Lerp(corner(i, 1).*field, corner(i, 2).*field, side), out);
        };
        return Transform{mix(&Vertex::position), FromToRotation(worldUp, Normalized(mix(&Vertex::normal)))};
    }));
}
