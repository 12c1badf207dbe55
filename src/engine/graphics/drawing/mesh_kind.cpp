#include "engine/graphics/drawing/mesh_kind.h"

#include "engine/graphics/drawing/packed_mesh.h"
#include "engine/graphics/model_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/system/parallel.h"

namespace {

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

    std::set<MeshKind> kinds;
    for (const ModelRenderer* renderer : renderers) {
        for (int detail = 0; detail < Model::detailCount; ++detail)
            kinds.insert({*renderer->GetModel(), renderer->WornMaterial(), detail});
    }
    return kinds;
}

MeshKind::MeshKind(const Model& model, const Material& material, int detail)
    : model(&model)
    , recolouring(material.colors.empty() ? nullptr : &material)
    , detail(detail)
{
}

PackedMesh MeshKind::Build() const
{
    return PackedMesh(model->Build(detail, recolouring ? recolouring->colors : Palette()));
}
