/*
 * Meshes a distance field by finding where its sign changes between the points of a regular
 * lattice. Isosurface builds two lattices: a rough one only to count crossed edges, and a second
 * whose spacing follows from that count and which is wrapped into the mesh. A Lattice takes all
 * its samples on construction, and Wrap reads them for the crossings but calls the field again to
 * place each vertex and find its normal. The field is held by reference and has to outlive the
 * lattice.
 */
#include "engine/graphics/shapes/isosurface.h"

#include <algorithm>
#include <cmath>

namespace {

using Cell = glm::ivec3;

Cell Unit(int axis)
{
    return {axis == 0, axis == 1, axis == 2};
}

/// A field sampled on a lattice. Every cell that the surface crosses gets one vertex and every crossed edge a quad.
class Lattice {
public:
    Lattice(const DistanceField& field, const MeshBounds& bounds, float spacing)
        : field(field)
        , spacing(spacing)
    {
        // An odd number of cells, centred, puts a row of vertices on a symmetric body's middle line.
        counts = Cell(glm::ceil(bounds.Size() / (2 * spacing))) * 2 + 2;
        origin = bounds.Center() - Vec3(counts - 1) * (spacing / 2);
        samples.resize(Index(counts - 1) + 1);
        ForEach(counts, [&](Cell at) { samples[Index(at)] = field(Position(at)); });
    }

    int CrossedEdges() const
    {
        int crossed = 0;
        ForEach(counts - 1, [&](Cell at) { crossed += IsCrossed(at, 0) + IsCrossed(at, 1) + IsCrossed(at, 2); });
        return crossed;
    }

    Mesh Wrap() const
    {
        Mesh mesh;
        std::vector<std::uint32_t> vertexOf(samples.size());
        // The last sample on each axis starts no cell, and IsCrossed reads one sample further, so
        // the walk ends one short.
        ForEach(counts - 1, [&](Cell at) {
            // The number is noted even if the cell then gets no vertex. That entry is not read, as
            // all four cells around a crossed edge have a vertex. The neighbours at lower u and v
            // were visited earlier, so their numbers are ready.
            vertexOf[Index(at)] = static_cast<std::uint32_t>(mesh.vertices.size());
            AddVertex(mesh, at);
            for (int axis = 0; axis < 3; ++axis) {
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                if (at[u] == 0 || at[v] == 0 || !IsCrossed(at, axis))
                    continue;
                std::array quad{vertexOf[Index(at)], vertexOf[Index(at - Unit(u))],
                                vertexOf[Index(at - Unit(u) - Unit(v))], vertexOf[Index(at - Unit(v))]};
                // The corners run so that the quad looks along the axis, which is outwards when
                // this end is inside. When it is outside, swapping two opposite corners turns the
                // face round.
                if (samples[Index(at)] >= 0)
                    std::swap(quad[1], quad[3]);
                AddQuad(mesh, quad);
            }
        });
        return mesh;
    }

private:
    template <class Visit>
    static void ForEach(Cell end, Visit visit)
    {
        for (int z = 0; z < end.z; ++z)
            for (int y = 0; y < end.y; ++y)
                for (int x = 0; x < end.x; ++x)
                    visit(Cell(x, y, z));
    }

    std::size_t Index(Cell at) const { return (std::size_t(at.z) * counts.y + at.y) * counts.x + at.x; }
    Vec3 Position(Cell at) const { return origin + Vec3(at) * spacing; }
    bool IsCrossed(Cell at, int axis) const
    {
        return (samples[Index(at)] < 0) != (samples[Index(at + Unit(axis))] < 0);
    }

    Vec3 Slope(Vec3 point) const
    {
        Vec3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 step = Vec3(Unit(axis)) * (spacing / 4);
            // Only the direction matters, so the difference is not divided by the step. Where it
            // cancels out, up stands in for a normal.
            slope[axis] = field(point + step) - field(point - step);
        }
        return glm::length(slope) > 0 ? glm::normalize(slope) : Vec3(0, 1, 0);
    }

    void AddVertex(Mesh& mesh, Cell cell) const
    {
        Vec3 sum(0);
        float crossings = 0;
        for (int edge = 0; edge < 12; ++edge) {
            // The quotient picks the axis and the two low bits one of its four parallel edges:
            // edge 6 runs along y, one step over in x.
            const int axis = edge / 4;
            const Cell from = cell + Unit((axis + 1) % 3) * (edge & 1) + Unit((axis + 2) % 3) * (edge >> 1 & 1);
            if (!IsCrossed(from, axis))
                continue;
            const float near = samples[Index(from)], far = samples[Index(from + Unit(axis))];
            // From -0.1 to 0.3 the crossing lies at -0.1 / -0.4 = 0.25 of the edge. The signs
            // differ, so the divisor is not 0.
            sum += Position(from) + Vec3(Unit(axis)) * (spacing * near / (near - far));
            ++crossings;
        }
        if (crossings == 0)
            return;
        // The mean of the crossings lies under a curved surface; a step down the slope puts it on it.
        const Vec3 mean = sum / crossings, normal = Slope(mean);
        // The limit keeps a vertex near its cell where the field overstates the distance.
        const float depth = std::clamp(field(mean), -spacing / 2, spacing / 2);
        mesh.vertices.push_back({.position = mean - normal * depth, .normal = normal});
    }

    /// Splits along the shorter diagonal, which follows the surface more closely.
    static void AddQuad(Mesh& mesh, std::array<std::uint32_t, 4> quad)
    {
        const auto diagonal = [&](int i) {
            return glm::distance(mesh.vertices[quad[i]].position, mesh.vertices[quad[i + 2]].position);
        };
        if (diagonal(1) < diagonal(0))
            std::rotate(quad.begin(), quad.begin() + 1, quad.end());
        mesh.AddTriangle(quad[0], quad[1], quad[2]);
        mesh.AddTriangle(quad[0], quad[2], quad[3]);
    }

    const DistanceField& field;
    float spacing;
    Cell counts;
    Vec3 origin;
    std::vector<float> samples;
};

} // namespace

Mesh Isosurface(const DistanceField& field, const MeshBounds& bounds, int triangles)
{
    // A rough first pass measures the area, which gives the spacing that meets the budget.
    const Vec3 size = bounds.Size();
    const float rough = std::cbrt(size.x * size.y * size.z) / 14;
    // The least count of 8 keeps the spacing above 0 when the rough lattice misses the surface.
    const int roughTriangles = 2 * std::max(8, Lattice(field, bounds, rough).CrossedEdges());
    // The count goes with the inverse square of the spacing: 800 rough triangles against a budget
    // of 200 double it. The floor of 0.1 limits how many samples a large budget can cost.
    const float spacing = rough * std::max(0.1f, std::sqrt(float(roughTriangles) / float(triangles)));
    return Lattice(field, bounds, spacing).Wrap();
}
