/*
 * Measures, joins, moves and smooths indexed triangles in place. Winding and normals are kept in
 * agreement, so whatever mirrors or inverts a mesh also reverses its triangles.
 */
#include "engine/graphics/mesh.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace {

void ReverseTriangles(std::vector<std::uint32_t>& indices)
{
    // Swapping two corners flips the side from which a triangle is seen.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
}

} // namespace

MeshBounds Mesh::Extent() const
{
    // An empty mesh gets a box of no size at the origin.
    if (vertices.empty())
        return {};
    MeshBounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

void Mesh::Append(const Mesh& other)
{
    // Taken before the vertices are added, as the other mesh's indices count from its own first
    // vertex.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t index : other.indices)
        indices.push_back(index + offset);
}

void Mesh::Transform(const Mat4& matrix)
{
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. The
    // matrix must be invertible, so no axis may be scaled to zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = linear * vertex.position + Vec3(matrix[3]);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    // A negative determinant means mirroring, which reverses the winding.
    if (glm::determinant(linear) < 0)
        ReverseTriangles(indices);
}

void Mesh::TurnInsideOut()
{
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
    ReverseTriangles(indices);
}

// Vertices are smoothed by index, so two at the same place keep separate normals and a hard edge
// between them.
void Mesh::SmoothNormals()
{
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 origin = vertices[indices[i + corner]].position;
            const Vec3 a = vertices[indices[i + (corner + 1) % 3]].position - origin;
            const Vec3 b = vertices[indices[i + (corner + 2) % 3]].position - origin;
            const Vec3 face = glm::cross(a, b);
            // Weighing by the corner's angle keeps the way a quad was split from showing.
            if (const float area = glm::length(face); area > 0)
                sums[indices[i + corner]] += face / area * std::atan2(area, glm::dot(a, b));
        }
    }
    // A vertex without any triangle of some area keeps the normal it had.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (const float length = glm::length(sums[i]); length > 0)
            vertices[i].normal = sums[i] / length;
}
