/*
 * Darkens vertex colours where other parts of the same mesh stand close in front of them. Discs
 * first condenses the triangles into at most six discs per cell of a coarse grid, splitting large
 * ones on the way. BakeOcclusion then asks Cover for each vertex, which sums the discs of at most
 * 5 * 5 * 5 cells around it, so the cost per vertex has a limit however fine the mesh is.
 */
#include "engine/graphics/shapes/occlusion.h"

#include "engine/graphics/mesh.h"

#include <algorithm>

namespace {

constexpr int cellsAcross = 12;
constexpr int reachInCells = 2;

/// The triangles of one cell that face roughly one way, merged into a single disc.
struct Disc {
    // While triangles are being added, the centre and normal are sums weighted by area. The
    // constructor turns them into a mean and a unit vector at the end.
    Vec3 center{0};
    Vec3 normal{0};
    float area = 0;
};

/// A coarse stand-in for a mesh, which tells how much of the sky a point loses to it.
class Discs {
public:
    explicit Discs(const Mesh& mesh)
        : bounds(mesh.Extent())
        , cellSize(std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z, 1e-4f}) / cellsAcross)
        , cells(cellsAcross * cellsAcross * cellsAcross)
    {
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            Add(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                mesh.vertices[mesh.indices[i + 2]].position);
        for (std::vector<Disc>& cell : cells) {
            // Slots that no triangle reached have no area and would divide by 0 below.
            std::erase_if(cell, [](const Disc& disc) { return disc.area == 0; });
            for (Disc& disc : cell)
                disc = {disc.center / disc.area, glm::normalize(disc.normal), disc.area};
        }
    }

    float Cover(const Vertex& vertex) const
    {
        const glm::ivec3 home = CellOf(vertex.position);
        const glm::ivec3 low = glm::max(home - reachInCells, 0), high = glm::min(home + reachInCells, cellsAcross - 1);
        float cover = 0;
        for (int z = low.z; z <= high.z; ++z)
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x)
                    for (const Disc& disc : cells[Index({x, y, z})])
                        cover += CoverBy(disc, vertex);
        return cover;
    }

private:
    static int Index(glm::ivec3 cell) { return (cell.z * cellsAcross + cell.y) * cellsAcross + cell.x; }
    glm::ivec3 CellOf(Vec3 point) const
    {
        return glm::clamp(glm::ivec3((point - bounds.min) / cellSize), 0, cellsAcross - 1);
    }

    void Add(Vec3 a, Vec3 b, Vec3 c)
    {
        const Vec3 face = glm::cross(b - a, c - a) / 2.f, center = (a + b + c) / 3.f, size = glm::abs(face);
        const float area = glm::length(face);
        // A disc counts only in the cell of its centre, so a large triangle is quartered until its
        // area is no more than a cell's face.
        if (area > cellSize * cellSize) {
            const Vec3 ab = (a + b) / 2.f, bc = (b + c) / 2.f, ca = (c + a) / 2.f;
            Add(a, ab, ca);
            Add(ab, b, bc);
            Add(ca, bc, c);
            return Add(ab, bc, ca);
        }
        // Written as a negation, this also drops an area that is not a number.
        if (!(area > 1e-12f))
            return;
        std::vector<Disc>& cell = cells[Index(CellOf(center))];
        cell.resize(6);
        // The largest component and its sign pick the slot: (0.1, -0.8, 0.3) goes to slot 3. Faces
        // in one slot share that sign, so their normals cannot cancel out.
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        Disc& disc = cell[axis * 2 + (face[axis] < 0)];
        disc = {disc.center + center * area, disc.normal + face, disc.area + area};
    }

    float CoverBy(const Disc& disc, const Vertex& vertex) const
    {
        const Vec3 toDisc = disc.center - vertex.position;
        const float above = glm::dot(toDisc, vertex.normal), facing = -glm::dot(toDisc, disc.normal);
        // Only discs above the vertex's own plane that turn their front to it count, so a flat
        // surface does not shade itself.
        if (above <= 0 || facing <= 0)
            return 0;
        const float square = glm::dot(toDisc, toDisc), reach = cellSize * (reachInCells + 0.5f);
        // At two cells the fade is 1 - 4 / 6.25 = 0.36, and at two and a half it is 0.
        const float fade = std::max(0.f, 1 - square / (reach * reach));
        // The first part is the product of both cosines. The last stays below 1 however near the
        // disc is, so a close one cannot blow up the sum.
        return fade * above * facing / square * disc.area / (pi * square + disc.area);
    }

    MeshBounds bounds;
    float cellSize;
    std::vector<std::vector<Disc>> cells;
};

} // namespace

void BakeOcclusion(Mesh& mesh, float strength)
{
    if (strength <= 0)
        return;
    const Discs discs(mesh);
    // Blue fades first, so shade is warm rather than grey.
    const Vec3 loss = Vec3(0.9f, 1, 1.05f) * strength;
    for (Vertex& vertex : mesh.vertices) {
        // A glow of 1 takes no shade. The quotient below stays under 1: a cover of 1 at strength 1
        // leaves (0.55, 0.5, 0.475) of the colour.
        const float cover = 2.5f * discs.Cover(vertex) * (1 - vertex.glow);
        vertex.color *= glm::max(1.f - loss * (cover / (1 + cover)), 0.f);
    }
}
