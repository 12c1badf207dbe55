#include "engine/graphics/drawing/mesh_kind.h"

#include "engine/graphics/drawing/packed_mesh.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/model_renderer.h"
#include "engine/scene/baked.h"
#include "engine/scene/scenes.h"
#include "engine/system/parallel.h"

#include <algorithm>

namespace {

/// A smaller model has corners enough to show lamplight as it is.
constexpr float smallestCutForLamps = 6;
constexpr Baked::Kind bakedMeshes{".mesh", 2};

/// A model's size is known only once its finest mesh is put together, and nearly everything asks for it.
void MeasureAll(const std::vector<Ref<ModelRenderer>>& renderers)
{
    std::set<const Model*> distinct;
    for (const ModelRenderer* renderer : renderers)
        distinct.insert(renderer->GetModel().Get());
    const std::vector models(distinct.begin(), distinct.end());
    OnAllCores(static_cast<int>(models.size()), [&](int index) { models[index]->Extent(); });
}

} // namespace

std::set<MeshKind> MeshKind::AllInScene()
{
    auto renderers = Scenes::FindComponents<ModelRenderer>(Inactive::Include);
    std::erase_if(renderers, [](const ModelRenderer* renderer) { return !renderer->GetModel(); });
    MeasureAll(renderers);

    const auto lamps = Scenes::FindComponents<Lamp>(Inactive::Include);
    std::set<MeshKind> kinds;
    for (const ModelRenderer* renderer : renderers) {
        const ModelRenderer::Placement& placed = renderer->Placed();
        const bool isLamplit = std::ranges::any_of(lamps, [&](const Lamp* lamp) {
            return Distance(lamp->Position(), placed.center) < lamp->range + placed.radius;
        });
        for (int detail = 0; detail < Model::detailCount; ++detail) {
            for (const bool isLampInView : {false, isLamplit})
                kinds.insert({*renderer->GetModel(), renderer->WornMaterial(), detail, isLampInView});
        }
    }
    return kinds;
}

MeshKind::MeshKind(const Model& model, const Material& material, int detail, bool isLamplit)
    : model(&model)
    , recolouring(material.colors.empty() ? nullptr : &material)
    , detail(detail)
    , isLargeAndLamplit(isLamplit && !material.halo && model.IsRigid() && model.Extent().Radius() > smallestCutForLamps)
{
}

PackedMesh MeshKind::Build() const
{
    // Putting the forest's meshes together takes two seconds of all cores' time, so the build bakes them.
    const std::uint64_t key = Key();
    PackedMesh mesh{Mesh()};
    Baked::ReadOrWork(
        model->Origin().empty() ? "" : bakedMeshes.KeyedName(key), key,
        [&](std::string_view bytes) { return Baked::Unpack(bytes, mesh.corners, mesh.indices); },
        [&] { mesh = Work(); }, [&] { return Baked::Pack(mesh.corners, mesh.indices); });
    return mesh;
}

std::uint64_t MeshKind::Key() const
{
    using Baked::Mix;
    std::uint64_t hash =
        Mix(Mix(Mix(bakedMeshes.version, model->Origin().data(), model->Origin().size()), detail), isLargeAndLamplit);
    for (const auto& [name, color] : recolouring ? recolouring->colors : Palette())
        hash = Mix(Mix(hash, name.data(), name.size()), color);
    return hash;
}

bool MeshKind::IsTooCoarseForLamplight(const PackedMesh& mesh) const
{
    if (!isLargeAndLamplit)
        return false;
    const float longest = LongestEdgeForLamplight();
    const auto at = [&](std::size_t index) { return mesh.corners[mesh.indices[index]].position; };
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            if (Distance(at(first + corner), at(first + (corner + 1) % 3)) > longest)
                return true;
        }
    }
    return false;
}

float MeshKind::LongestEdgeForLamplight() const
{
    // Larger rooms have lamps that reach further, and from afar fewer corners will do.
    return std::max(model->Extent().Radius() / 5, 5.0f) * static_cast<float>(1 + detail);
}

PackedMesh MeshKind::Work() const
{
    Mesh mesh = model->Build(detail, recolouring ? recolouring->colors : Palette());
    if (!isLargeAndLamplit)
        return PackedMesh(std::move(mesh));
    // Lamplight is worked out at the corners, so a wall is cut finer to show a pool of it, unless that would more
    // than double its triangles: then the lamps light it pixel by pixel.
    const std::size_t whole = mesh.indices.size();
    PackedMesh cut(mesh, LongestEdgeForLamplight());
    return cut.indices.size() > 2 * whole ? PackedMesh(std::move(mesh)) : cut;
}
