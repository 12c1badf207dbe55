/*
 * Chooses a shape by the key that a part's map holds, and defines the shapes that have no distance
 * function here: turned profiles, rings, slabs, leaves, groups and whole models. Constructors read
 * and check the numbers once, while Build can run for several details and asks Workshop::Cuts how
 * finely to divide. The geometry itself is left to the surface functions; groups and borrowed
 * models instead gather meshes that other parts or models build.
 */
#include "engine/graphics/shapes/shape.h"

#include "engine/graphics/shapes/blend.h"
#include "engine/graphics/shapes/part.h"
#include "engine/graphics/shapes/reading.h"
#include "engine/graphics/shapes/spline.h"
#include "engine/scene/asset.h"

#include <cmath>

namespace {

std::vector<Vec2> ReadOutline(const Node& list, std::size_t least)
{
    std::vector<Vec2> points;
    for (const Node& item : list.Items()) {
        const Vec2 point = ReadNumbers(item, 2);
        // Two equal neighbours would leave an edge without a direction.
        if (!points.empty() && points.back() == point)
            item.Fail("a point repeats the one before it");
        points.push_back(point);
    }
    if (points.size() < least)
        list.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

/// Anything turned about y: a lathe, a cylinder or a cone.
class Lathe : public Shape {
public:
    // The later initialisers use `profile` and `curved`, so those must stay declared first.
    // `steps` counts the cuts of the whole profile: four points give 6 when curved, two for each
    // of the three spans.
    Lathe(const Node& part, std::vector<Vec2> points)
        : profile(std::move(points))
        , curved(FlagOr(part, "curved", false))
        , sides(std::max(3, CountOr(part, "sides", 12)))
        , steps(CountOr(part, "steps", curved ? 2 * static_cast<int>(profile.size() - 1) : 1))
    {
    }

    Surface Build(const Workshop& workshop) const override
    {
        const int cuts = workshop.Cuts(steps, 1);
        return LatheSurface(curved ? Curve(profile, cuts) : Subdivide(profile, cuts), workshop.Cuts(sides, 4));
    }

private:
    std::vector<Vec2> profile;
    bool curved;
    int sides, steps;
};

std::vector<Vec2> CylinderProfile(const Node& part)
{
    const Vec2 size = ReadSize(part["cylinder"], 2);
    // The caps keep the bevel's points apart: with a radius of 1 and a height of 0.5, a bevel of
    // 0.4 shrinks to 0.245, so the upper and lower ones do not meet.
    const float bevel = std::min({NumberOr(part, "bevel", 0), size.x * 0.9f, size.y * 0.49f});
    if (bevel <= 0)
        return {{0, 0}, {size.x, 0}, size, {0, size.y}};
    return {{0, 0},     {size.x - bevel, 0}, {size.x, bevel}, {size.x, size.y - bevel}, {size.x - bevel, size.y},
            {0, size.y}};
}

std::vector<Vec2> ConeProfile(const Node& part)
{
    const Vec2 size = ReadSize(part["cone"], 2);
    return {{0, 0}, {size.x, 0}, {0, size.y}};
}

class Torus : public Shape {
public:
    explicit Torus(const Node& part)
        : radii(ReadSize(part["torus"], 2))
        , sides(std::max(3, CountOr(part, "sides", 16)))
        , steps(std::max(3, CountOr(part, "steps", 6)))
    {
    }

    Surface Build(const Workshop& workshop) const override
    {
        const int cuts = workshop.Cuts(steps, 3);
        std::vector<Vec2> profile;
        // Runs to `cuts` inclusive, so the last point falls on the first and the ring's section
        // closes.
        for (int i = 0; i <= cuts; ++i) {
            const float angle = 2 * pi * float(i) / float(cuts);
            profile.emplace_back(radii[0] + radii[1] * std::cos(angle), radii[1] * std::sin(angle));
        }
        Surface surface = LatheSurface(profile, workshop.Cuts(sides, 6));
        // Replaces the loft's normals, which would show a seam where the section closes. Each one
        // points away from the nearest point of the circle through the middle of the ring: with
        // radii 2 and 0.5, the vertex (2.5, 0, 0) less (2, 0, 0) gives the normal (1, 0, 0).
        for (Vertex& vertex : surface.mesh.vertices)
            vertex.normal = Normalized(vertex.position - Normalized(vertex.position * Vec3(1, 0, 1)) * radii[0]);
        return surface;
    }

private:
    Vec2 radii;
    int sides, steps;
};

class Slab : public Shape {
public:
    // `curved` only chooses the default number of steps. At one step an edge the curve passes
    // through nothing but the outline's own points, so the edges stay straight.
    explicit Slab(const Node& part)
        : outline(ReadOutline(part["slab"], 3))
        , thickness(NumberOr(part, "thickness", 0))
        , steps(CountOr(part, "steps", static_cast<int>(outline.size()) * (FlagOr(part, "curved", false) ? 3 : 1)))
    {
    }

    Surface Build(const Workshop& workshop) const override
    {
        return SlabSurface(Curve(outline, workshop.Cuts(steps, 1), true), thickness);
    }

private:
    std::vector<Vec2> outline;
    float thickness;
    int steps;
};

class Leaf : public Shape {
public:
    // Two steps are the least that leave a row with some width between the stalk and the tip.
    explicit Leaf(const Node& part)
        : size(ReadSize(part["leaf"], 2))
        , widest(Clamp(NumberOr(part, "widest", 0.45f), 0.05f, 0.95f))
        , fold(NumberOr(part, "fold", 0.3f))
        , steps(std::max(2, CountOr(part, "steps", 4)))
    {
    }

    Surface Build(const Workshop& workshop) const override
    {
        return LeafSurface(size, widest, fold, workshop.Cuts(steps, 2));
    }

private:
    Vec2 size;
    float widest, fold;
    int steps;
};

class Group : public Shape {
public:
    Group(const Node& part, const Vocabulary& vocabulary)
    {
        for (const Node& item : part["group"].Items())
            parts.emplace_back(item, vocabulary);
    }

    Surface Build(const Workshop& workshop) const override
    {
        Surface surface;
        // Each part brings its own paint, places and joints; only meshes are gathered, so `along`
        // stays empty.
        for (const Part& part : parts)
            surface.mesh.Append(part.Build(workshop));
        return surface;
    }

private:
    std::vector<Part> parts;
};

/// Another model, at rest, perhaps in other colours.
class Borrowed : public Shape {
public:
    Borrowed(const Node& part, const Vocabulary& vocabulary)
        : model(*Asset<Model>(part["model"]))
    {
        for (const Node& entry : EntriesOf(part, "palette"))
            colors.emplace(entry.key, Swatch(entry, vocabulary.palette));
    }

    Surface Build(const Workshop& workshop) const override
    {
        // Outside colours pass on to the borrowed model, and this part's own entries replace those
        // of the same name. The entries are looked up in the borrowing model's palette.
        Palette material = workshop.material;
        for (const auto& [name, swatch] : colors)
            material[name] = swatch.In(workshop.palette);
        Surface surface{model.Assemble(workshop.detail, material), {}};
        // The joint numbers belong to the other model's skeleton. Zeros also let Part::Place tie
        // the vertices to this part's joints.
        for (Vertex& vertex : surface.mesh.vertices)
            vertex.joints = {};
        return surface;
    }

private:
    const Model& model;
    std::map<std::string, Swatch> colors;
};

} // namespace

// Rounds the kept share but does not go below `least`, nor raise a count that was already smaller.
// With a least of 4, a count of 12 gives 12, 7 and 4 over the three details, while 3 stays 3.
// `detail` is used as an index, so it must be below Model::detailCount.
int Workshop::Cuts(int count, int least) const
{
    constexpr float kept[Model::detailCount] = {1, 0.58f, 0.33f};
    return std::max(std::min(count, least), static_cast<int>(std::lround(float(count) * kept[detail])));
}

std::unique_ptr<Shape> ReadShape(const Node& part, const Vocabulary& vocabulary)
{
    // The order of these tests decides when a map holds several shape keys; ball, box and tube win
    // over the rest.
    if (std::unique_ptr<Solid> solid = ReadSolid(part))
        return solid;
    if (const Node* profile = part.Find("lathe"))
        return std::make_unique<Lathe>(part, ReadOutline(*profile, 2));
    if (part.Find("cylinder"))
        return std::make_unique<Lathe>(part, CylinderProfile(part));
    if (part.Find("cone"))
        return std::make_unique<Lathe>(part, ConeProfile(part));
    if (part.Find("torus"))
        return std::make_unique<Torus>(part);
    if (part.Find("slab"))
        return std::make_unique<Slab>(part);
    if (part.Find("leaf"))
        return std::make_unique<Leaf>(part);
    if (part.Find("blend"))
        return std::make_unique<Blend>(part, vocabulary);
    if (part.Find("group"))
        return std::make_unique<Group>(part, vocabulary);
    if (part.Find("model"))
        return std::make_unique<Borrowed>(part, vocabulary);
    part.Fail("the part has no shape");
}
