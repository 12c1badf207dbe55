/*
 * Makes triangle meshes from profiles, paths, outlines and sizes. Lathes, balls and tubes are
 * described as a run of hoops, which Loft covers with a skin; boxes are put together from grids
 * and corner pieces, slabs from a triangulated outline, and leaves row by row. Vertices start out
 * as `unpainted`. Tubes and leaves also fill `along` with one value for each vertex, in the same
 * order, and the other surfaces leave it empty.
 */
#include "engine/graphics/shapes/surfaces.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr float creaseCosine = 0.64f; // 50 degrees

std::uint32_t AddVertex(Mesh& mesh, Vec3 position, Vec3 normal = {0, 1, 0})
{
    mesh.vertices.push_back({.position = position, .normal = normal, .color = unpainted});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

/// Adds a triangle that faces the way its corners' normals do.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // The corners' normals must be set by now, since they decide the winding. The references hold
    // because no vertex is added while they are in use.
    const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0)
        std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

/// Adds a patch of quads whose corners `corner(column, row)` adds in turn.
template <class Corner>
void AddGrid(Mesh& mesh, int columns, int rows, Corner corner)
{
    // `corner` must add exactly one vertex a call, or the indices below go astray. With two
    // columns a row has three vertices, so `high` is `low` + 3.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            corner(column, row);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t low = first + row * (columns + 1) + column, high = low + columns + 1;
            AddFacing(mesh, low, low + 1, high + 1);
            AddFacing(mesh, low, high + 1, high);
        }
    }
}

// Positive when `b` lies anticlockwise from `a`; also twice the signed area of the triangle that
// they make with the origin.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Sums twice the area, of which only the sign matters. The edge from the last point back to the
// first is not in the loop, so the caller passes whatever closes the outline as `extraArea`.
void MakeAnticlockwise(std::vector<Vec2>& outline, float extraArea = 0)
{
    float area = extraArea;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        area += Cross(outline[i], outline[i + 1]);
    if (area < 0)
        std::ranges::reverse(outline);
}

bool IsCrease(Vec2 before, Vec2 at, Vec2 after)
{
    // Compares cosines without dividing, so a zero length gives no crease instead of NaN. A right
    // angle gives 0 on the left and is a crease; a straight run is not.
    return glm::dot(at - before, after - at) < creaseCosine * glm::distance(before, at) * glm::distance(at, after);
}

/// An ellipse with half-axes `u` and `v`, which the skin leaves in the direction of cross(v, u).
struct Hoop {
    Vec3 center, u, v;
    float along = 0;
    // Gives the hoop a second set of vertices, so that the skin has a sharp edge there.
    bool crease = false;
};

/// Stretches a skin over a run of hoops.
class Loft {
public:
    Loft(const std::vector<Hoop>& hoops, int sides)
        : sides(sides)
    {
        Loop previous = Add(hoops.front());
        for (std::size_t i = 1; i < hoops.size(); ++i) {
            const Loop next = Add(hoops[i]);
            Join(previous, next);
            // The strip after a crease starts from fresh vertices, so smoothing does not blend the
            // normals across the edge.
            previous = hoops[i].crease ? Add(hoops[i]) : next;
        }
        surface.mesh.SmoothNormals();
    }

    Surface surface;

private:
    struct Loop {
        std::uint32_t first, count;
        // Wraps round, so the last side joins the first. A point has a count of 1 and answers with
        // its one vertex for any side.
        std::uint32_t operator[](int side) const { return first + side % count; }
    };

    Loop Add(const Hoop& hoop)
    {
        // The tolerance matters: the sine of pi is not exactly 0 in floats, yet a ball's pole must
        // become one vertex.
        const bool isPoint = glm::length(hoop.u) < 1e-5f;
        const Loop loop{static_cast<std::uint32_t>(surface.along.size()), isPoint ? 1u : sides};
        for (std::uint32_t side = 0; side < loop.count; ++side) {
            // Half a side's turn makes four sides an upright square, and any number symmetric in x.
            const float angle = 2 * pi * (float(side) + 0.5f) / float(sides);
            AddVertex(surface.mesh, hoop.center + hoop.u * std::sin(angle) - hoop.v * std::cos(angle));
            surface.along.push_back(hoop.along);
        }
        return loop;
    }

    void Join(Loop low, Loop high)
    {
        // The winding is fixed here, so hoops must follow one another in the direction of cross(v,
        // u), or the skin faces inwards. Where one loop is a point, the triangle that would have
        // two corners on it is left out.
        for (int side = 0; side < sides; ++side) {
            if (low.count > 1)
                surface.mesh.AddTriangle(low[side], high[side], low[side + 1]);
            if (high.count > 1)
                surface.mesh.AddTriangle(low[side + 1], high[side], high[side + 1]);
        }
    }

    int sides;
};

/// Carries a frame along the path without twisting it.
std::vector<Hoop> TubeHoops(const std::vector<TubePoint>& path, float flatten)
{
    // Needs at least two points, for the headings and for `along`, which goes by the point's
    // number and not by length.
    std::vector<Hoop> hoops;
    Vec3 across(1, 0, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i == 0 ? 0 : i - 1].position, after = path[std::min(i + 1, path.size() - 1)].position;
        const Vec3 heading = glm::normalize(after - before);
        // Unless the tube starts out steep, `across` begins level, so `flatten` thins a level tube
        // from top to bottom.
        if (i == 0 && std::abs(heading.y) < 0.9f)
            across = glm::cross(Vec3(0, 1, 0), heading);
        // Takes out only what now points along the path and keeps the rest of the last frame,
        // which is what prevents twisting. If nothing is left, the heading's own components are
        // shuffled to get a new start: (1, 0, 0) gives (0, 1, 0).
        across -= heading * glm::dot(across, heading);
        across = glm::length(across) > 1e-4f ? glm::normalize(across) : Vec3(heading.z, heading.x, heading.y);
        hoops.push_back({path[i].position, across * path[i].radius,
                         glm::cross(across, heading) * (path[i].radius * flatten), float(i) / float(path.size() - 1)});
    }
    return hoops;
}

/// The hoops that close an end, from the rim to the tip. `outwards` is 1 at the far end and -1 at the near one.
std::vector<Hoop> CapHoops(Hoop& rim, TubeEnds ends, float outwards, int sides)
{
    // A rim that is already a point needs no closing.
    if (ends == TubeEnds::Open || glm::length(rim.u) < 1e-5f)
        return {};
    // Changes the caller's hoop, so the caps must be worked out before the rim is copied into a
    // loft.
    rim.crease = ends == TubeEnds::Flat;
    const float height = rim.crease ? 0 : glm::length(rim.u) * outwards;
    const Vec3 bulge = glm::normalize(glm::cross(rim.v, rim.u)) * height;
    const int count = rim.crease ? 1 : std::max(1, sides / 3);
    std::vector<Hoop> cap;
    // A flat end is a single point in the rim's middle. A round one with 6 sides has two hoops: at
    // 45 degrees, with 0.71 of the rim's width, and then the tip, whose width is set to exactly 0.
    for (int i = 1; i <= count; ++i) {
        const float angle = pi / 2 * float(i) / float(count), width = i == count ? 0 : std::cos(angle);
        cap.push_back({rim.center + bulge * std::sin(angle), rim.u * width, rim.v * width, rim.along});
    }
    return cap;
}

/// A box as an inner core whose faces, edges and corners are pushed out by the bevel.
struct BevelledBox {
    Vec3 core;
    float bevel;
    glm::ivec3 steps;
    int arcs;
    Mesh mesh{};

    // `onCore` runs from -1 to 1 on each axis. For a side of 1 and a bevel of 0.1 the core reaches
    // 0.4, and the push along the normal brings the face to 0.5.
    std::uint32_t Add(Vec3 onCore, Vec3 outwards)
    {
        const Vec3 normal = glm::normalize(outwards);
        return AddVertex(mesh, onCore * core + normal * bevel, normal);
    }

    float Cut(int axis, int step) const { return 2 * float(step) / float(steps[axis]) - 1; }

    void AddFace(int axis, float sign)
    {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Each face has vertices of its own with the face's normal, so a box without a bevel keeps
        // hard edges.
        AddGrid(mesh, steps[u], steps[v], [&](int column, int row) {
            Vec3 normal(0);
            normal[axis] = sign;
            Vec3 point = normal;
            point[u] = Cut(u, column);
            point[v] = Cut(v, row);
            Add(point, normal);
        });
    }

    void AddEdge(int axis, float signU, float signV)
    {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Row 0 points along v and the last row along u, the normals of the two faces it joins, so
        // the shading runs on without a break.
        AddGrid(mesh, steps[axis], arcs, [&](int column, int row) {
            Vec3 point(0), outwards(0);
            point[axis] = Cut(axis, column);
            point[u] = signU;
            point[v] = signV;
            outwards[u] = signU * float(row);
            outwards[v] = signV * float(arcs - row);
            Add(point, outwards);
        });
    }

    void AddCorner(Vec3 signs)
    {
        // The three weights always add up to `arcs`, which lays a triangular grid over an eighth
        // of a ball. Its borders use the same weights as AddEdge, so they meet the edges exactly.
        const auto at = [&](int i, int j) { return Add(signs, signs * Vec3(i, j, arcs - i - j)); };
        for (int i = 0; i < arcs; ++i) {
            for (int j = 0; i + j < arcs; ++j) {
                const std::uint32_t b = at(i + 1, j), c = at(i, j + 1);
                AddFacing(mesh, at(i, j), b, c);
                // The second triangle of each cell would lie outside the grid on the last
                // diagonal. One arc gives a single triangle, two give four.
                if (i + j + 1 < arcs)
                    AddFacing(mesh, at(i + 1, j + 1), b, c);
            }
        }
    }
};

/// Cuts an anticlockwise outline into triangles by snipping off one empty corner after another.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline)
{
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // `misses` counts the corners refused in a row. Once a whole round brings no cut the loop
    // ends, so an outline that crosses itself cannot keep it running for ever; it just gets fewer
    // triangles.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        i %= left.size();
        const std::uint32_t before = left[(i + left.size() - 1) % left.size()], after = left[(i + 1) % left.size()];
        const Vec2 a = outline[before], b = outline[left[i]], c = outline[after];
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            // Points that coincide with a corner do not block the cut; others on the triangle's
            // border do.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0
                && Cross(a - c, p - c) >= 0;
        };
        // Only a corner that turns left can go; straight and hollow ones wait until their
        // neighbours have been cut.
        if (Cross(b - a, c - b) > 0 && std::ranges::none_of(left, isInside)) {
            triangles.insert(triangles.end(), {before, left[i], after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++misses;
        }
        ++i;
    }
    return triangles;
}

void AddSlabRim(Mesh& mesh, const std::vector<Vec2>& outline, float thickness)
{
    const std::size_t count = outline.size();
    const auto outwards = [&](std::size_t edge) {
        // Relies on the outline being anticlockwise: an edge running along +x at the bottom faces
        // (0, -1).
        const Vec2 run = glm::normalize(outline[(edge + 1) % count] - outline[edge % count]);
        return Vec3(run.y, -run.x, 0);
    };
    for (std::size_t edge = 0; edge < count; ++edge) {
        AddGrid(mesh, 1, 1, [&](int end, int side) {
            // Adding `count` before taking 1 keeps the unsigned index from running below zero at
            // the first edge. Neighbours that turn by less than the crease angle share a blended
            // normal, so a curved rim looks round.
            const Vec3 own = outwards(edge), neighbour = outwards(end ? edge + 1 : edge + count - 1);
            const Vec3 normal = glm::dot(own, neighbour) < creaseCosine ? own : glm::normalize(own + neighbour);
            AddVertex(mesh, Vec3(outline[(edge + end) % count], thickness * (float(side) - 0.5f)), normal);
        });
    }
}

} // namespace

// A wall drawn downwards, from (1, 1) to (1, 0), sums to -1, and closing it along the axis adds
// another -1, so it is reversed to run upwards as Loft needs.
Surface LatheSurface(std::vector<Vec2> profile, int sides)
{
    // The area that decides which side is outside is closed along the axis.
    MakeAnticlockwise(profile, profile.back().x * profile.back().y - profile.front().x * profile.front().y);
    std::vector<Hoop> hoops;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // A smoothed profile can swing past the axis, where a negative radius would turn the skin
        // over.
        const float radius = std::max(0.f, profile[i].x);
        const bool crease = i > 0 && i + 1 < profile.size() && IsCrease(profile[i - 1], profile[i], profile[i + 1]);
        hoops.push_back({{0, profile[i].y, 0}, {radius, 0, 0}, {0, 0, radius}, 0, crease});
    }
    return {Loft(hoops, sides).surface.mesh, {}};
}

Surface BallSurface(Vec3 radii, int sides, int steps)
{
    std::vector<Hoop> hoops;
    for (int step = 0; step <= steps; ++step) {
        const float angle = pi * float(step) / float(steps), width = std::sin(angle);
        hoops.push_back({{0, -std::cos(angle), 0}, {width, 0, 0}, {0, 0, width}});
    }
    Mesh mesh = Loft(hoops, sides).surface.mesh;
    // The loft makes a ball of radius 1. The normal is taken before the position is stretched, and
    // divided by the radii, because stretching a ball tilts its normals the opposite way.
    for (Vertex& vertex : mesh.vertices) {
        vertex.normal = glm::normalize(vertex.position / radii);
        vertex.position *= radii;
    }
    return {mesh, {}};
}

Surface TubeSurface(const std::vector<TubePoint>& path, int sides, TubeEnds ends, float flatten)
{
    std::vector<Hoop> hoops = TubeHoops(path, flatten);
    // Both caps are made before anything is inserted, as they refer to hoops inside the vector.
    // The near one is listed from rim to tip and goes in reversed, so that the whole run leads
    // from tip to tip.
    const std::vector<Hoop> near = CapHoops(hoops.front(), ends, -1, sides),
                            far = CapHoops(hoops.back(), ends, 1, sides);
    hoops.insert(hoops.begin(), near.rbegin(), near.rend());
    hoops.insert(hoops.end(), far.begin(), far.end());
    return Loft(hoops, sides).surface;
}

Surface BoxSurface(Vec3 size, float bevel, glm::ivec3 steps, int arcs)
{
    // Keeps the core's size above zero: a least side of 1 allows a bevel of 0.499 at most.
    bevel = std::min(bevel, 0.499f * std::min({size.x, size.y, size.z}));
    BevelledBox box{size * 0.5f - bevel, bevel, steps, arcs};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f})
            box.AddFace(axis, sign);
    if (bevel > 0) {
        const auto sign = [](int bit) { return bit ? 1.f : -1.f; };
        // Four edges run along each axis and two bits choose their sides: edge 6 lies along y,
        // with signs -1 and 1.
        for (int edge = 0; edge < 12; ++edge)
            box.AddEdge(edge / 4, sign(edge & 1), sign(edge & 2));
        for (int corner = 0; corner < 8; ++corner)
            box.AddCorner({sign(corner & 1), sign(corner & 2), sign(corner & 4)});
    }
    return {box.mesh, {}};
}

Surface SlabSurface(std::vector<Vec2> outline, float thickness)
{
    // A slab's outline is a closed loop, so the missing edge from the last point to the first is
    // passed in.
    MakeAnticlockwise(outline, Cross(outline.back(), outline.front()));
    Mesh front;
    for (Vec2 point : outline)
        AddVertex(front, Vec3(point, thickness / 2), {0, 0, 1});
    front.indices = Triangulate(outline);

    // The back is the front turned over and moved, with its own vertices, so each side keeps its
    // own normals. At zero thickness the two lie in one plane and no rim is needed.
    Mesh mesh = front;
    mesh.TurnInsideOut();
    for (Vertex& vertex : mesh.vertices)
        vertex.position.z = -thickness / 2;
    mesh.Append(front);
    if (thickness > 0)
        AddSlabRim(mesh, outline, thickness);
    return {mesh, {}};
}

Surface LeafSurface(Vec2 size, float widest, float fold, int steps)
{
    // Each row is the midrib followed by the two edges; the rows at the stalk and the tip are single points.
    Surface leaf;
    std::vector<std::uint32_t> rows;
    for (int step = 0; step <= steps; ++step) {
        // The cosine sets rows closer together near both ends. `t` then puts the middle of the
        // rise at `widest`: four steps with 0.45 give rows at about 0, 0.13, 0.45, 0.84 and 1.
        const float angle = pi * float(step) / float(steps), rise = (1 - std::cos(angle)) / 2;
        const float t = rise < 0.5f ? 2 * rise * widest : 1 - 2 * (1 - rise) * (1 - widest);
        // The sine of pi may come out just below zero, and pow would turn that into NaN.
        const float half = size.x / 2 * std::pow(std::max(0.f, std::sin(angle)), 1.5f);
        rows.push_back(AddVertex(leaf.mesh, {0, t * size.y, 0}));
        if (step > 0 && step < steps)
            for (float x : {-half, half})
                AddVertex(leaf.mesh, {x, t * size.y, -half * fold});
        // Fills in only the vertices just added, one or three, and so keeps `along` in step with
        // the mesh.
        leaf.along.resize(leaf.mesh.vertices.size(), t);
    }
    // In a full row `low` is the midrib, `low` + 1 the left edge and `low` + 2 the right. The
    // strips at the stalk and the tip have two triangles, those between have four.
    for (int step = 0; step < steps; ++step) {
        const std::uint32_t low = rows[step], high = rows[step + 1];
        if (step > 0) {
            leaf.mesh.AddTriangle(low, high, low + 1);
            leaf.mesh.AddTriangle(low, low + 2, high);
        }
        if (step + 1 < steps) {
            leaf.mesh.AddTriangle(step > 0 ? low + 1 : low, high, high + 1);
            leaf.mesh.AddTriangle(step > 0 ? low + 2 : low, high + 2, high);
        }
    }
    leaf.mesh.SmoothNormals();
    // Copied after smoothing and with separate vertices, because normals shared by two opposite
    // sides would cancel out.
    Surface back = leaf;
    back.mesh.TurnInsideOut();
    leaf.mesh.Append(back.mesh);
    leaf.along.insert(leaf.along.end(), back.along.begin(), back.along.end());
    return leaf;
}
