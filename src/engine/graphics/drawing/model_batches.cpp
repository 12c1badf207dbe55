/*
 * Finds the models and lamps that a viewpoint shows and gathers the models into batches. The lamps
 * come first, because a batch marks those that reach it by their place in the sorted list. The
 * live models are then sifted by range, view and rooms and sorted from near to far, and each one
 * left either joins a batch that matches it or opens a new one. Batches and the instances in them
 * therefore follow the order of the sightings.
 */
#include "engine/graphics/drawing/model_batches.h"

#include "engine/animation/animator.h"
#include "engine/graphics/drawing/shade_map.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/live_list.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/rooms.h"
#include "engine/graphics/viewpoint.h"

#include <algorithm>
#include <tuple>

namespace {

// Measured from the eye to the middle of the model; movers further off are still drawn but not
// listed as movers.
constexpr float moverShadeDistance = 50;

/// Anything smaller has shapes enough of its own, and needs no brush strokes to liven it up.
constexpr float smallestBrushed = 2;

struct Sighting {
    const ModelRenderer* renderer;
    float distance;
    float radius;
    /// Small things shrink away as they leave the range of sight, instead of blinking out.
    float size;
    // Above 0, since Sight drops what is wholly clear; below 1 it makes the batch see-through.
    float opacity;
};

// With fadesWithin at 10, a model is clear up to 6 away and solid from 10. Straight ahead it stays
// at 0.3 until 11 and is solid only from 13, so at 12 it is at 0.65. Heights are left out of the
// distance.
float OpacityFor(const ModelRenderer& renderer, const Viewpoint& view)
{
    const float reach = renderer.WornMaterial().fadesWithin;
    if (reach <= 0 || view.isMap)
        return 1;
    const Vec3 offset = Vec3(renderer.Placed().matrix[3]) - view.eye;
    const float distance = glm::length(Vec2(offset.x, offset.z));
    const float closeUp = Ramp(reach * 0.6f, reach, distance);
    if (distance > reach * 1.3f)
        return closeUp;
    // What stands straight ahead thins out sooner, since that is where the camera's subject is.
    const float width = renderer.Placed().radius;
    // How far the model stands to the side of the line of sight, against its own radius: 0 within
    // 0.4 of it, 1 from 0.8 on.
    const float aside = Ramp(width * 0.4f, width * 0.8f, std::abs(glm::dot(offset, view.rotation * worldRight)));
    const float beyond = Ramp(reach * 1.1f, reach * 1.3f, distance);
    return std::min(closeUp, Lerp(0.3f, 1.0f, std::max(aside, beyond)));
}

// Picks the mesh, 0 being the finest. For a radius of 2, closeBy is 18 + 1 = 19 and the gap is the
// distance less 1, so detail 0 lasts to a distance of 20, detail 1 to 44.7, and detail 2 follows.
int DetailFor(float radius, float distance)
{
    const float gap = distance - radius / 2;
    const float closeBy = Clamp(8 + radius * 5, 12.0f, 26.0f) + radius / 2;
    return gap < closeBy ? 0 : gap < closeBy * 2.3f ? 1 : 2;
}

/// The ball round a tree or a floor is far larger than the thing itself.
bool SeesItsBox(const Viewpoint& view, const ModelRenderer& renderer)
{
    constexpr float roomToSway = 0.5f;
    const MeshBounds& extent = renderer.GetModel()->Extent();
    return view.SeesBox(renderer.Placed().matrix, extent.min - roomToSway, extent.max + roomToSway);
}

// Renderers and records run in step, so one index means the same model in both. A record that is
// known can rule a model out at once; whatever passes is worked out afresh and its record
// rewritten.
std::vector<Sighting> Sight(const Viewpoint& view)
{
    const float viewDistance = Lighting::Settings().viewDistance;
    const RoomSight rooms(view);
    const std::span<ModelRenderer* const> renderers = ModelRenderer::Live();
    const std::span<ModelRenderer::SightRecord> records = ModelRenderer::LiveSightRecords();
    std::vector<Sighting> sightings;
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        // Most of a forest is out of range or out of view, which its record tells without a look at the renderer.
        ModelRenderer::SightRecord& record = records[index];
        // The map goes by size and not by distance, so the range in the record must not rule
        // anything out there.
        if (record.isKnown && !view.isMap
            && (Distance(view.eye, record.center) >= record.range || !view.Sees(record.center, record.viewRadius)))
            continue;
        const ModelRenderer* renderer = renderers[index];
        if (!renderer->GetModel()) {
            // Replaces the whole record, so that nothing of a model worn earlier lingers in it.
            record = {.isKnown = true};
            continue;
        }
        const auto& [matrix, center, radius] = renderer->Placed();
        const bool isStatic = renderer->Object().IsStatic();
        const float distance = Distance(view.eye, center);
        // What can move matters to the player, so it is seen from further off; it may also reach out of its ball.
        const float usualRange = ((isStatic ? 25 : 50) + radius * 22) * renderer->WornMaterial().sight;
        const float viewRadius = isStatic ? radius : radius * 1.5f;
        // A radius of 0 gives a range of 0, which no distance is below, so outside the map such a
        // model is passed over by its record alone. The view distance is left out of the range,
        // because it is a setting and not the model's own.
        record = {center, viewRadius, radius > 0 ? usualRange : 0, true};
        const float range = std::min(usualRange, viewDistance + radius);
        const bool isInRange =
            view.isMap ? isStatic && radius > view.mapStyle.smallest : distance < range && radius > 0;
        // The box is tested only for still models, since what moves may reach out of its box as it
        // may out of its ball.
        if (isInRange && view.Sees(center, viewRadius) && (!isStatic || SeesItsBox(view, *renderer))
            && !rooms.Hides(*renderer)) {
            // Only a model whose own range ends before the view distance shrinks: with a range of
            // 100 it is whole up to 85 and gone at 100.
            const bool shrinks = !view.isMap && range < viewDistance;
            const float size = shrinks ? Ramp(range, range * 0.85f, distance) : view.mapStyle.modelScale;
            if (const float opacity = OpacityFor(*renderer, view); opacity > 0)
                sightings.push_back({renderer, distance, radius, size, opacity});
        }
    }
    // What reaches round the eye, as a floor does, is behind the smaller things wherever its middle lies.
    std::ranges::sort(sightings, {}, [](const Sighting& each) { return std::max(each.distance, each.radius); });
    return sightings;
}

std::vector<LampLight> NearestLamps(const Viewpoint& view)
{
    std::vector<LampLight> lamps;
    const auto gap = [&](const LampLight& lamp) { return Distance(view.eye, lamp.position); };
    for (const Lamp* lamp : LiveList<Lamp>::All()) {
        const LampLight light{lamp->Position(), lamp->range, lamp->Light()};
        if (view.Sees(light.position, light.range) && gap(light) < Lighting::Settings().viewDistance)
            lamps.push_back(light);
    }
    std::ranges::sort(lamps, {}, gap);
    // With the seventh lamp 40 away, those kept shine in full up to about 32 and fade towards 40.
    // The added 0.01 keeps the ramp from having no width when that gap is 0.
    if (lamps.size() > VisibleModels::maxLamps) {
        // The last ones dim as the first that is left out comes level with them, so that none blinks.
        const float cutOff = gap(lamps[VisibleModels::maxLamps]) + 0.01f;
        lamps.resize(VisibleModels::maxLamps);
        for (LampLight& lamp : lamps)
            lamp.light *= Ramp(cutOff, cutOff * 0.8f, gap(lamp));
    }
    return lamps;
}

// Empty for a model without joints or without an animator above it, which lets it share a batch
// with others at rest.
std::vector<Mat4> PoseOf(const ModelRenderer& renderer)
{
    const Model& model = *renderer.GetModel();
    const Ref<Animator> animator = model.Joints().empty() ? nullptr : renderer.GetComponentInParent<Animator>();
    return animator ? animator->SkinMatrices(model) : std::vector<Mat4>();
}

/// The batch that a sighting belongs in, still without instances.
ModelBatch BatchFor(const Sighting& sighting, const Viewpoint& view, const std::vector<LampLight>& lamps)
{
    const ModelRenderer& renderer = *sighting.renderer;
    const ModelRenderer::Placement& placed = renderer.Placed();
    const Material& material = renderer.WornMaterial();
    // An odd number of negative scales turns the winding of the triangles round, so mirrored
    // showings cannot share a call with the rest: (-1, 1, 1) counts as mirrored, (-1, 1, -1) does
    // not.
    const Vec3 scale = renderer.Object().World().scale;
    const int detail = view.isMap ? 1 : DetailFor(placed.radius, sighting.distance);
    const bool isLarge = renderer.GetModel()->Extent().Radius() > smallestBrushed;
    static_assert(VisibleModels::maxLamps <= 8, "a bit for each lamp");
    // Bit n stands for lamps[n], so lamps 0 and 2 give 1 + 4 = 5. The order of the lamps must not
    // change after this.
    std::uint8_t reaching = 0;
    for (std::size_t lamp = 0; lamp < lamps.size(); ++lamp) {
        if (Distance(lamps[lamp].position, placed.center) < lamps[lamp].range + placed.radius)
            reaching |= 1 << lamp;
    }
    return {.model = renderer.GetModel().Get(),
            .material = &material,
            .detail = detail,
            .isMirrored = scale.x * scale.y * scale.z < 0,
            .lamps = reaching,
            .isBrushed = isLarge && renderer.Object().IsStatic() && material.brushwork > 0 && !material.halo,
            .isSeeThrough = material.halo || renderer.Tint().a * material.tint.a * sighting.opacity < 1,
            .pose = PoseOf(renderer),
            .instances = {},
            .distance = sighting.distance};
}

ModelInstance InstanceFor(const Sighting& sighting, const ShadeMap* shade)
{
    const ModelRenderer& renderer = *sighting.renderer;
    const Material& material = renderer.WornMaterial();
    Mat4 matrix = renderer.Placed().matrix;
    // Only the three axes are scaled. The fourth column holds the position, so the model shrinks
    // towards its own origin and stays in place.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= sighting.size;
    Vec4 tint = renderer.ShownTint();
    tint.a *= sighting.opacity;
    // The shade is looked up once, at the model's origin, and holds for the whole model; without a
    // shade map it stands in full sunlight.
    return {matrix, tint, std::max(renderer.Snow(), material.snowDecal),
            shade ? shade->SunlightAt({matrix[3].x, matrix[3].z}) : 1};
}

} // namespace

ModelInstance::ModelInstance(const Mat4& matrix, Vec4 tint, float snowDecal, float sunlight)
    : tint(tint)
    , snowDecal(snowDecal)
    , sunlight(sunlight)
{
    // The matrix is indexed by column first, so this turns it into rows. The fourth row is left
    // out, as it is 0, 0, 0, 1 for a matrix that only places, turns and scales.
    for (int row = 0; row < 3; ++row)
        rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

VisibleModels::VisibleModels(const Viewpoint& view, const ShadeMap* shade)
    : lamps(NearestLamps(view))
{
    // From what showings must have in common to the index of their batch. Of the lamps only
    // whether there are any counts, so that neighbours under different lamps still share a call.
    std::map<std::tuple<const Model*, const Material*, int, bool, bool, bool>, std::size_t> shared;
    for (const Sighting& sighting : Sight(view)) {
        ModelBatch batch = BatchFor(sighting, view, lamps);
        std::size_t index = batches.size();
        // A pose belongs to a whole batch, and see-through models must keep their own place in the
        // order of distance, so neither kind is shared.
        if (batch.pose.empty() && !batch.isSeeThrough) {
            const std::tuple key(batch.model, batch.material, batch.detail, batch.isMirrored, batch.lamps != 0,
                                 batch.isBrushed);
            // A new key takes the index of the batch about to be added, a known one gives back the
            // earlier index. An index equal to the number of batches thus means that a batch has
            // to be opened.
            index = shared.try_emplace(key, index).first->second;
        }
        const bool isMover = !sighting.renderer->Object().IsStatic() && !batch.material->halo;
        if (isMover && sighting.distance < moverShadeDistance)
            movers.push_back(sighting.renderer);
        if (index == batches.size())
            batches.push_back(std::move(batch));
        else
            batches[index].lamps |= batch.lamps;
        // The batch keeps the distance of the sighting that opened it; later ones add only their
        // instance and their lamps.
        batches[index].instances.push_back(InstanceFor(sighting, shade));
    }
}
