/*
 * Keeps two parallel lists, one of the enabled renderers and one of their sight records, and works
 * out a renderer's material, tint and placement on demand. Enabling appends to both lists and
 * disabling removes from both, so a live renderer's `liveIndex` is its place in each. A new model,
 * a new material or a move goes through `Forget`, after which `Placed` computes afresh.
 */
#include "engine/graphics/model_renderer.h"

#include "engine/graphics/noise.h"
#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(ModelRenderer, GroupMaterial)

namespace {

const Shorthand modelKey("model", "ModelRenderer", "model");
const Shorthand materialKey("material", "ModelRenderer", "material");
const Shorthand tintKey("tint", "ModelRenderer", "tint");

ProcessWide<std::vector<ModelRenderer*>> liveRenderers;
ProcessWide<std::vector<ModelRenderer::SightRecord>> liveRecords;

} // namespace

std::span<ModelRenderer* const> ModelRenderer::Live()
{
    return *liveRenderers;
}

std::span<ModelRenderer::SightRecord> ModelRenderer::LiveSightRecords()
{
    return *liveRecords;
}

void ModelRenderer::SetModel(Asset<Model> value)
{
    model = value;
    Forget();
}

void ModelRenderer::SetMaterial(Asset<Material> value)
{
    material = value;
    Forget();
}

void ModelRenderer::Forget()
{
    isPlacementStale = true;
    if (IsLive())
        (*liveRecords)[liveIndex].isKnown = false;
}

const Material& ModelRenderer::WornMaterial() const
{
    static const Material plain;
    return material ? *material : groupMaterial ? *groupMaterial : plain;
}

Vec4 ModelRenderer::ShownTint() const
{
    Vec4 shown = tint.Rgba() * WornMaterial().tint.Rgba();
    if (vary > 0) {
        const Vec2 place(Position().x, Position().z);
        const float brightness = PlaneNoise(place, 1), warmth = PlaneNoise(place, 2);
        // Warmth raises red as much as it lowers blue, and leaves green alone. With vary 0.1,
        // brightness 0.5 and warmth 1 the factors are 1.15, 1.05 and 0.95.
        shown *= Vec4(1.0f + vary * (brightness + warmth * Vec3(1, 0, -1)), 1);
    }
    return shown;
}

const ModelRenderer::Placement& ModelRenderer::Placed() const
{
    // Moves are only reported to a live component.
    if (isPlacementStale || !IsLive()) {
        const Transform& world = Object().World();
        const MeshBounds& extent = model->Extent();
        placement = {world.Matrix(), world.Apply(extent.Center()), Length(extent.Size() * world.scale) / 2};
        isPlacementStale = false;
    }
    return placement;
}

void ModelRenderer::OnEnable()
{
    const Ref<GroupMaterial> group = GetComponentInParent<GroupMaterial>();
    groupMaterial = group ? group->material : Asset<Material>();
    isPlacementStale = true;
    liveIndex = liveRenderers->size();
    liveRenderers->push_back(this);
    liveRecords->emplace_back();
}

void ModelRenderer::OnDisable()
{
    // The last renderer and its record fill the gap, which keeps both lists dense and in step. If
    // this one is the last, the copies change nothing and the pops remove it.
    ModelRenderer* last = liveRenderers->back();
    (*liveRenderers)[liveIndex] = last;
    (*liveRecords)[liveIndex] = liveRecords->back();
    last->liveIndex = liveIndex;
    liveRenderers->pop_back();
    liveRecords->pop_back();
}
