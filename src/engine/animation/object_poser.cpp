/*
 * Sums the samples into one posture for each target, then writes the targets and clears the sums
 * for the next call. Targets are looked up by name once and kept, with their first transform as
 * rest. A moving target that no sample touches in a later call therefore goes back to rest.
 */
#include "engine/animation/object_poser.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/graphic.h"

#include <algorithm>

void ObjectPoser::Pose(SceneObject& self, std::span<const ClipSample> samples)
{
    for (const ClipSample& sample : samples) {
        for (const Clip::Track& track : sample.clip->Tracks()) {
            // This reference holds only until the next TargetOf, which may grow the list.
            Target& target = TargetOf(self, track);
            sample.clip->AddTo(target.posture, track, sample.moment, sample.weight);
            const bool fades = track.Has(Posture::Alpha);
            target.fades |= fades;
            // A track with nothing but alpha leaves the transform alone, so other code can move
            // the object.
            target.moves |= track.curves.size() > std::size_t(fades);
        }
    }
    for (Target& target : targets) {
        const Transform offset = target.posture.Offset(), &rest = target.rest;
        if (target.object && target.moves)
            target.object->SetLocal(
                {rest.position + offset.position, rest.rotation * offset.rotation, rest.scale * offset.scale});
        if (target.object && target.fades)
            for (const Ref<Graphic>& graphic : target.object->GetComponentsInChildren<Graphic>(Inactive::Include))
                graphic->alpha = Clamp01(target.posture.Opacity());
        target.posture = {};
    }
}

ObjectPoser::Target& ObjectPoser::TargetOf(SceneObject& self, const Clip::Track& track)
{
    if (const auto known = std::ranges::find(targets, track.target, &Target::name); known != targets.end())
        return *known;
    const Ref<SceneObject> object = track.target == "self" ? Ref<SceneObject>(&self) : self.FindChild(track.target);
    if (!object)
        track.source->Fail("'" + self.Name() + "' holds no object named '" + track.target + "'");
    // Offsets start from this stored transform at each call, so they don't build up.
    return targets.emplace_back(Target{track.target, object, object->Local()});
}
