/*
 * Builds objects from a description that is turned into a blueprint once, on construction. Both
 * ways of instantiating build first and activate afterwards, while a sample is built under the
 * backstage, kept in a process-wide map for later calls and left unactivated.
 */
#include "engine/scene/template.h"

#include "engine/scene/blueprint.h"
#include "engine/scene/process_state.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/stage.h"

namespace {

ProcessWide<std::map<const Template*, Ref<SceneObject>>> samples;

SceneObject& BuildUnder(const Node& blueprint, SceneObject* parent)
{
    return *SceneBuilder::Build({&blueprint, 1}, parent ? *parent : Stage::Get().Root()).front();
}

} // namespace

Template::Template(const Node& description)
    : blueprint(ObjectBlueprint(description))
{
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    SceneObject& object = BuildUnder(blueprint, parent);
    SceneBuilder::Activate({&object});
    return object;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const
{
    SceneObject& object = BuildUnder(blueprint, parent);
    // The pose comes before activation, so whatever activation sets going already finds the object
    // in its place.
    object.SetPose(position, rotation);
    SceneBuilder::Activate({&object});
    return object;
}

SceneObject& Template::Sample() const
{
    Ref<SceneObject>& sample = (*samples)[this];
    if (!sample)
        sample = BuildUnder(blueprint, &Stage::Get().Backstage());
    return *sample;
}
