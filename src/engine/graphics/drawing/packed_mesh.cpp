/*
 * Turns a mesh into small corners and an order of triangles that saves colouring. The faces are
 * sorted first and divided afterwards, so the pieces of a face take its place in the order.
 * Packing comes last, because dividing adds corners that must be packed too.
 */
#include "engine/graphics/drawing/packed_mesh.h"

#include <algorithm>
#include <limits>
#include <map>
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
        // The cross product gives the side the face looks to. Only faces square to an axis count
        // as flat; slanting ones are treated like curved ones.
        const Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
        const bool isFlat = std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)}) > 0.9999f;
        // How far out the face lies along its axis, in whole thousandths, so that tiny differences
        // tie and the stable sort leaves those faces in order. A rug 0.02 from the middle gets 20,
        // its pattern at 0.025 gets 25 and goes first.
        const float out = std::round(glm::dot(a.position - middle, glm::round(normal)) * 1000);
        // The largest number puts all the other faces ahead of the flat ones.
        faces.emplace_back(isFlat ? out : std::numeric_limits<float>::max(), face);
    }
    std::ranges::stable_sort(faces, std::greater(), &std::pair<float, Triangle>::first);
    mesh.indices.clear();
    for (const auto& [out, face] : faces)
        mesh.AddTriangle(face[0], face[1], face[2]);
}

/// Halves edges until none is too long. That depends on the edge alone, so neighbours agree and no crack opens.
class Divider {
public:
    Divider(Mesh& mesh, float longestEdge)
        : mesh(mesh)
        , longestEdge(longestEdge)
    {
    }

    void DivideAll()
    {
        // The old list is taken out whole, because Add appends to the same list.
        const std::vector<std::uint32_t> whole = std::exchange(mesh.indices, {});
        for (std::size_t i = 0; i < whole.size(); i += 3)
            Add(TriangleAt(whole, i));
    }

private:
    // Splits the longest edge and goes on with both halves: at a limit of 5, an edge of 12 becomes
    // two of 6 and then four of 3.
    void Add(Triangle face)
    {
        const auto edgeFrom = [&](int corner) {
            return Distance(mesh.vertices[face[corner]].position, mesh.vertices[face[(corner + 1) % 3]].position);
        };
        const int longest = std::max({0, 1, 2}, [&](int a, int b) { return edgeFrom(a) < edgeFrom(b); });
        // A length that is not a number fails this comparison too, and so ends the recursion.
        if (!(edgeFrom(longest) > longestEdge))
            return mesh.AddTriangle(face[0], face[1], face[2]);
        // Brings the longest edge to the first two corners without changing the winding.
        std::rotate(face.begin(), face.begin() + longest, face.end());
        const std::uint32_t middle = MiddleOf(face[0], face[1]);
        Add({face[0], middle, face[2]});
        Add({middle, face[1], face[2]});
    }

    std::uint32_t MiddleOf(std::uint32_t from, std::uint32_t to)
    {
        // The smaller index goes first, so two faces that run along an edge in opposite directions
        // find the same middle.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(from, to), mesh.vertices.size());
        if (isNew) {
            const Vertex a = mesh.vertices[from], b = mesh.vertices[to];
            mesh.vertices.push_back({(a.position + b.position) / 2.0f, (a.normal + b.normal) / 2.0f,
                                     (a.color + b.color) / 2.0f, (a.glow + b.glow) / 2, a.joints, a.weight});
        }
        return entry->second;
    }

    Mesh& mesh;
    float longestEdge;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
};

// Values are clamped to fit a byte and rounded, since the conversion alone would cut off: a normal
// part of 0.25 becomes 31.75 and then 32.
PackedMesh::Corner Packed(const Vertex& vertex)
{
    return {vertex.position, glm::round(glm::clamp(Vec4(vertex.normal, vertex.glow), -1.0f, 1.0f) * 127.0f),
            glm::round(glm::clamp(Vec4(vertex.color, 1), 0.0f, 1.0f) * 255.0f),
            Vec4(vertex.joints[0], vertex.joints[1], std::round(vertex.weight * 255), 0)};
}

} // namespace

PackedMesh::PackedMesh(Mesh mesh, std::optional<float> longestEdge)
{
    PutOuterFacesFirst(mesh);
    if (longestEdge)
        Divider(mesh, *longestEdge).DivideAll();
    corners.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        corners.push_back(Packed(vertex));
    indices = std::move(mesh.indices);
}
