/*
 * Builds one search tree for a mesh and lets colliders of different scales share it, each through
 * a thin wrapper that carries its own scale. MakeShape makes the tree on first demand and leaves
 * it in searchableMeshes for later colliders.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/bullet.h"
#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"
#include "engine/system/error.h"

REGISTER_COMPONENT(MeshCollider)

namespace {

/// A mesh's triangles with the tree that finds them quickly.
class SearchableMesh {
public:
    explicit SearchableMesh(const Mesh& mesh)
    {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh.TriangleCount());
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
        part.m_triangleIndexStride = 3 * sizeof(mesh.indices[0]);
        part.m_numVertices = static_cast<int>(mesh.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices.front().position);
        part.m_vertexStride = sizeof(Vertex);
        triangles.addIndexedMesh(part);
        // Bullet keeps pointers to `triangles` and to the mesh's own arrays instead of copying
        // them, so neither may move or go while the shape is in use. The map that holds this
        // object never moves its entries.
        shape.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
    }

    btBvhTriangleMeshShape* Shape() { return &*shape; }

private:
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

ProcessWide<std::map<const Mesh*, SearchableMesh>> searchableMeshes;

} // namespace

void MeshCollider::OnRead(const Node& data)
{
    if (detail < 0 || detail >= Model::detailCount)
        data.Fail("a model has no detail " + std::to_string(detail));
}

ColliderShape MeshCollider::MakeShape(Vec3 scale) const
{
    const Ref<ModelRenderer> renderer = GetComponent<ModelRenderer>();
    // The collider's own model wins. With neither that nor a renderer, the empty `model` passes
    // through to the check below.
    const Asset<Model>& source = model || !renderer ? model : renderer->GetModel();
    if (!source || source->MeshAt(detail).indices.empty())
        throw Error("the MeshCollider of " + Object().Path() + " has no triangles");
    const Mesh& mesh = source->MeshAt(detail);
    SearchableMesh& shared = searchableMeshes->try_emplace(&mesh, mesh).first->second;
    return {std::make_shared<btScaledBvhTriangleMeshShape>(shared.Shape(), ToBullet(scale))};
}
