/*
 * Defines the shapes that can tell how far a point is from them: ball, box and tube. Build makes a
 * mesh as fine as the workshop asks, while DistanceTo and Extent work from the numbers read and do
 * not depend on the detail. Each solid measures in its own space, and PlacedSolid carries points
 * into that space and bounds back out of it.
 */
#include "engine/graphics/shapes/reading.h"
#include "engine/graphics/shapes/shape.h"
#include "engine/graphics/shapes/spline.h"

#include <limits>

namespace {

constexpr float huge = std::numeric_limits<float>::max();

class Ball : public Solid {
public:
    explicit Ball(const Node& part)
        : radii(ReadSize(part["ball"]))
        , sides(CountOr(part, "sides", 12))
        , steps(CountOr(part, "steps", sides * 2 / 3))
    {
    }

    // One side would give a default of 0 steps, and BallSurface divides by the steps, so at least
    // two are asked for.
    Surface Build(const Workshop& workshop) const override
    {
        // A big ball is still big from afar, where four sides would make a box of it.
        return BallSurface(radii, workshop.Cuts(sides, radii.x > 2.5f ? 7 : 4),
                           workshop.Cuts(std::max(steps, 2), radii.y > 2.5f ? 4 : 3));
    }

    float DistanceTo(Vec3 point) const override
    {
        // An estimate, exact when the radii are equal. `scaled` is 1 on the surface, and dividing
        // by the slope turns the excess into a length: for radii of 2 and the point (3, 0, 0), 1.5
        // * 0.5 / 0.75 = 1. At the centre the slope is 0, so the smallest radius answers instead.
        const float scaled = Length(point / radii), slope = Length(point / (radii * radii));
        return slope > 0 ? scaled * (scaled - 1) / slope : -std::min({radii.x, radii.y, radii.z});
    }

    MeshBounds Extent() const override { return {-radii, radii}; }

private:
    Vec3 radii;
    int sides, steps;
};

class Box : public Solid {
public:
    explicit Box(const Node& part)
        : size(ReadSize(part["box"]))
        , bevel(NumberOr(part, "bevel", 0))
        , steps(glm::max(TripleOr(part, "steps", Vec3(1)), 1.f))
        , arcs(CountOr(part, "sides", 1))
    {
    }

    Surface Build(const Workshop& workshop) const override
    {
        const glm::ivec3 cuts(workshop.Cuts(steps.x, 1), workshop.Cuts(steps.y, 1), workshop.Cuts(steps.z, 1));
        // A bevel too small to matter at this detail is dropped, which spares its edges and
        // corners.
        return BoxSurface(size, bevel < workshop.smallest / 2 ? 0 : bevel, cuts, workshop.Cuts(arcs, 1));
    }

    float DistanceTo(Vec3 point) const override
    {
        // Measures to a core that is smaller by the bevel on each side, then takes the bevel off
        // again, which rounds the corners. For a size of 2 and a bevel of 0.2, the point (2, 0, 0)
        // gives 1.2 - 0.2 = 1, and the centre gives -0.8 - 0.2 = -1.
        const Vec3 beyond = glm::abs(point) - size / 2.f + bevel;
        return Length(glm::max(beyond, 0.f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f) - bevel;
    }

    MeshBounds Extent() const override { return {-size / 2.f, size / 2.f}; }

private:
    Vec3 size;
    float bevel;
    glm::ivec3 steps;
    int arcs;
};

class Tube : public Solid {
public:
    explicit Tube(const Node& part)
        : curved(FlagOr(part, "curved", true))
        , sides(std::max(3, CountOr(part, "sides", 6)))
        , flatten(part.Find("flatten") ? ReadSize(part["flatten"], 1)[0] : 1)
    {
        // Must come first, as the spans, the steps and the outline are all worked out from the
        // points.
        ReadPoints(part);
        const int spans = static_cast<int>(points.size()) - 1;
        steps = CountOr(part, "steps", curved && spans > 1 ? 3 * spans : spans);
        // The path used for measuring has at most about two pieces a span: four points make 9
        // steps by default when curved, but 6 pieces here.
        outline = Path(std::min(steps, 2 * spans));
        if (const Node* name = part.Find("ends")) {
            if (name->Text() != "round" && name->Text() != "flat" && name->Text() != "open")
                name->Fail("a tube's ends are round, flat or open");
            ends = name->Text() == "flat" ? TubeEnds::Flat : name->Text() == "open" ? TubeEnds::Open : TubeEnds::Round;
        }
    }

    Surface Build(const Workshop& workshop) const override
    {
        return TubeSurface(Path(workshop.Cuts(steps, 1)), workshop.Cuts(sides, 3), ends, flatten);
    }

    float DistanceTo(Vec3 point) const override
    {
        float nearest = huge;
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const TubePoint &from = outline[i], &to = outline[i + 1];
            const Vec3 run = to.position - from.position, offset = point - from.position;
            // `level` is the point's place along the run, 0 at its start and 1 at its end.
            const float square = glm::dot(run, run), level = glm::dot(offset, run) / square;
            // On a cone the nearest ball lies towards the thick end, the more so the further out the point is.
            const float lean = (to.radius - from.radius) * Length(offset - run * level) / square;
            // With a run of 2, radii from 0.5 to 0.3 and a point 1 away from the middle, the lean
            // is -0.05, so t moves from 0.5 to 0.45.
            const float t = Clamp01(level + lean);
            nearest = std::min(nearest, Length(offset - run * t) - Lerp(from.radius, to.radius, t));
        }
        return nearest;
    }

    MeshBounds Extent() const override
    {
        MeshBounds bounds{Vec3(huge), Vec3(-huge)};
        for (const TubePoint& point : outline)
            bounds = {glm::min(bounds.min, point.position - point.radius),
                      glm::max(bounds.max, point.position + point.radius)};
        return bounds;
    }

private:
    void ReadPoints(const Node& part)
    {
        const std::vector<Node>& items = part["tube"].Items();
        if (items.size() < 2)
            part.Fail("a tube needs two points or more");
        for (const Node& item : items) {
            const bool hasRadius = item.Items().size() == 4;
            Vec4 point = ReadNumbers(item, hasRadius ? 4 : 3);
            if (!hasRadius) {
                // Radii are spread by the point's number, not by length: three points with radii
                // from 0.2 to 0.1 get 0.2, 0.15 and 0.1. A single number keeps the tube even.
                const Vec2 radii = ReadNumbers(part["radius"], 2);
                point.w = Lerp(radii[0], radii[1], float(points.size()) / float(items.size() - 1));
            }
            // Only positions are compared, since DistanceTo divides by the squared length between
            // neighbours.
            if (!points.empty() && Vec3(points.back()) == Vec3(point))
                item.Fail("a tube's point repeats the one before it");
            points.push_back(point);
        }
    }

    std::vector<TubePoint> Path(int pieces) const
    {
        std::vector<TubePoint> path;
        // The radius travels as the fourth component and is smoothed with the position; the curve
        // can swing below zero between points, hence the limit.
        for (Vec4 point : curved ? Curve(points, pieces) : Subdivide(points, pieces))
            path.push_back({point, std::max(point.w, 0.f)});
        return path;
    }

    std::vector<Vec4> points;
    std::vector<TubePoint> outline;
    bool curved;
    int sides, steps = 1;
    float flatten;
    TubeEnds ends = TubeEnds::Round;
};

} // namespace

std::unique_ptr<Solid> ReadSolid(const Node& part)
{
    if (part.Find("ball"))
        return std::make_unique<Ball>(part);
    if (part.Find("box"))
        return std::make_unique<Box>(part);
    if (part.Find("tube"))
        return std::make_unique<Tube>(part);
    return nullptr;
}

// A node without a solid leaves `solid` null, so callers must test the object before asking for a
// distance or an extent.
PlacedSolid::PlacedSolid(const Node& node)
    : solid(ReadSolid(node))
    , at(TripleOr(node, "at", Vec3(0)))
    , turnBack(Inverse(Euler(TripleOr(node, "turn", Vec3(0)))))
    , mirrored(node.Find("mirror") != nullptr)
{
    if (mirrored && ReadAxis(node["mirror"]) != 0)
        node.Fail("only x can be mirrored here");
}

float PlacedSolid::DistanceTo(Vec3 point) const
{
    // Folds space at x = 0 before the move is undone, so the half at positive x answers for both
    // sides.
    if (mirrored)
        point.x = std::abs(point.x);
    return solid->DistanceTo(turnBack * (point - at));
}

MeshBounds PlacedSolid::Extent() const
{
    const MeshBounds own = solid->Extent();
    MeshBounds bounds{Vec3(huge), Vec3(-huge)};
    // The three bits of `corner` choose the low or high end of x, y and z: 5 takes high x, low y
    // and high z. All eight are needed, as any of them may reach furthest once turned.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point =
            at + Inverse(turnBack) * (own.min + own.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    // Matches the folding in DistanceTo: the far end in x sets both limits.
    if (mirrored)
        bounds.min.x = -bounds.max.x;
    return bounds;
}
