#include "engine/graphics/drawing/packed_mesh.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using Triangle = std::array<std::uint32_t, 3>;

Triangle TriangleAt(const std::vector<std::uint32_t>& indices, std::size_t first)
{
    return {indices[first], indices[first + 1], indices[first + 2]};
}

/// Of two flat faces that look the same way, the one that stands further out can only hide the other: a pattern its
/// rug, a panel its wall. Drawn first, it saves colouring in what it hides. Curved faces keep their order, in which
/// neighbours share corners.
void PutOuterFacesFirst(Mesh& mesh)
{
    const Vec3 middle = mesh.Extent().Center();
    std::vector<std::pair<float, Triangle>> faces;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Triangle face = TriangleAt(mesh.indices, i);
        const Vertex &a = mesh.vertices[face[0]], &b = mesh.vertices[face[1]], &c = mesh.vertices[face[2]];
        const Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
        const bool isFlat = std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)}) > 0.9999f;
        const float out = std::round(glm::dot(a.position - middle, glm::round(normal)) * 1000);
        faces.emplace_back(isFlat ? out : std::numeric_limits<float>::max(), face);
    }
    std::ranges::stable_sort(faces, std::greater(), &std::pair<float, Triangle>::first);
    mesh.indices.clear();
    for (const auto& [out, face] : faces)
        mesh.AddTriangle(face[0], face[1], face[2]);
}

PackedMesh::Corner Packed(const Vertex& vertex)
{
    return {vertex.position, glm::round(glm::clamp(Vec4(vertex.normal, vertex.glow), -1.0f, 1.0f) * 127.0f),
            glm::round(glm::clamp(Vec4(vertex.color, 1), 0.0f, 1.0f) * 255.0f),
            Vec4(vertex.joints[0], vertex.joints[1], std::round(vertex.weight * 255), 0)};
}

} // namespace

PackedMesh::PackedMesh(Mesh mesh)
{
    PutOuterFacesFirst(mesh);
    corners.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        corners.push_back(Packed(vertex));
    indices = std::move(mesh.indices);
}
