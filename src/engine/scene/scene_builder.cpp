/*
 * Builds scene objects from blueprint nodes in two passes. Plan and Make create objects with empty
 * components and queue the work that is left; Fill then walks the queue in order, setting
 * transforms, noting clearings and reading component fields. A parent is queued ahead of its
 * children, so its world transform is settled when theirs are worked out. Scatter rules wait in
 * the same queue, because their copies depend on the parent's final place and on the clearings
 * noted so far. Activate is a separate, later step that wakes the finished objects.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/ground.h"
#include "engine/scene/reflection.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::string_view properties[] = {"name",  "tag",  "layer", "active", "static",  "at",      "turn",
                                           "scale", "lift", "align", "clear",  "scatter", "children"};

// Any key outside the property list counts as a component, so a misspelt property ends up in
// MakeComponent and is reported there.
bool IsComponent(const Node& entry)
{
    return std::ranges::find(properties, entry.key) == std::end(properties);
}

// 'Lamp#left' looks up 'Lamp'. Without a '#', find returns npos and the whole key is used.
std::unique_ptr<Component> MakeComponent(const Node& entry)
{
    // A label after '#' tells two components of one type apart.
    const ComponentType* type = ComponentType::Find(std::string_view(entry.key).substr(0, entry.key.find('#')));
    if (!type)
        entry.Fail(fmt::format("'{}' is neither a component type nor a property of an object", entry.key));
    return type->make();
}

} // namespace

std::vector<SceneObject*> SceneBuilder::Build(std::span<const Node> blueprints, SceneObject& parent)
{
    const int countBefore = parent.ChildCount();
    try {
        SceneBuilder builder;
        std::vector<Pending> pending;
        builder.Plan(blueprints, parent, pending);
        builder.Fill(pending);
    } catch (...) {
        // Shrinking the list frees just what this call added: with 3 children before and 2 made so
        // far, the first 3 remain.
        parent.children.resize(countBefore);
        throw;
    }
    std::vector<SceneObject*> built;
    for (int i = countBefore; i < parent.ChildCount(); ++i)
        built.push_back(&parent.Child(i));
    return built;
}

void SceneBuilder::Activate(const std::vector<SceneObject*>& objects)
{
    // Every object is marked active before the first component reacts, so none of them sees a
    // half-woken set.
    std::vector<Component*> woken;
    for (SceneObject* object : objects)
        object->SpreadActivity(woken);
    for (Component* component : woken)
        component->FollowObject();
}

void SceneBuilder::Plan(std::span<const Node> blueprints, SceneObject& parent, std::vector<Pending>& pending)
{
    for (const Node& blueprint : blueprints) {
        // The entry names the parent, since the copies do not exist yet. They will avoid clearings
        // noted earlier in the queue, but not those of entries after the rule.
        if (blueprint.Find("scatter"))
            pending.push_back({&parent, &blueprint, true});
        else
            Make(blueprint, parent, pending);
    }
}

SceneObject& SceneBuilder::Make(const Node& blueprint, SceneObject& parent, std::vector<Pending>& pending)
{
    SceneObject& object = parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.name = Read(blueprint, "name", blueprint.key);
    object.tag = Read(blueprint, "tag", std::string());
    object.layer = Read(blueprint, "layer", Layer());
    object.activeSelf = Read(blueprint, "active", true);
    object.isStatic = Read(blueprint, "static", parent.isStatic);
    // Components are attached in the order of their entries, which ReadComponents relies on to
    // match them up again by index.
    for (const Node& entry : blueprint.Entries()) {
        if (IsComponent(entry))
            object.Attach(MakeComponent(entry));
    }
    // Must be pushed before the children are planned: Place needs the parent settled first, and
    // ScatterCopies expects the object itself at the front.
    pending.push_back({&object, &blueprint, false});
    if (const Node* children = blueprint.Find("children"))
        Plan(children->Entries(), object, pending);
    return object;
}

void SceneBuilder::Fill(std::span<const Pending> pending)
{
    for (const auto& [object, blueprint, isScatter] : pending) {
        if (isScatter) {
            ScatterCopies(*blueprint, *object);
            continue;
        }
        Place(*object, *blueprint);
        NoteClearing(*object, *blueprint);
        ReadComponents(*object, *blueprint);
    }
}

void SceneBuilder::ScatterCopies(const Node& blueprint, SceneObject& parent)
{
    if (const Node* at = blueprint.Find("at"))
        at->Fail("'at' means nothing beside 'scatter': give the rule a 'center'");
    // Applied within each chosen place, so 'lift' follows the tilt of that place.
    const Transform own{Vec3(0, Read(blueprint, "lift", 0.0f), 0), Read(blueprint, "turn", noRotation),
                        Read(blueprint, "scale", Vec3(1))};
    for (const Transform& place : Scatter(blueprint["scatter"], parent.World(), clearings)) {
        std::vector<Pending> pending;
        SceneObject& copy = Make(blueprint, parent, pending);
        copy.SetLocal(place.Apply(own));
        NoteClearing(copy, blueprint);
        ReadComponents(copy, blueprint);
        // The first entry is the copy itself, already handled above. Filling it again would let
        // Place overwrite its scattered transform.
        Fill(std::span(pending).subspan(1));
    }
}

void SceneBuilder::NoteClearing(const SceneObject& object, const Node& blueprint)
{
    // Needs the final world transform, so it runs after placing. Only the x scale counts: 'clear'
    // 2 at world scale 1.5 keeps a radius of 3.
    if (const Node* radius = blueprint.Find("clear"))
        clearings.Add({object.Position().x, object.Position().z}, radius->Float() * object.World().scale.x);
}

void SceneBuilder::Place(SceneObject& object, const Node& blueprint)
{
    Transform local{Vec3(0), Read(blueprint, "turn", noRotation), Read(blueprint, "scale", Vec3(1))};
    const Node* at = blueprint.Find("at");
    // Two numbers are x and z in the parent's space, with the height left to the ground. The
    // ground is met in world space, hence the trip through the parent's transform and back.
    if (at && at->Items().size() == 2) {
        const Transform& parent = object.parent->World();
        local.position = {at->children[0].Float(), 0, at->children[1].Float()};
        local = parent.Unapply(StoodOnGround(parent.Apply(local), Read(blueprint, "align", 0.0f), *at));
    } else if (at) {
        local.position = Read<Vec3>(*at);
    }
    // Added last and in the parent's space: a ground height of 2 with a lift of 0.5 gives a local
    // y of 2.5.
    local.position.y += Read(blueprint, "lift", 0.0f);
    object.SetLocal(local);
}

void SceneBuilder::ReadComponents(SceneObject& object, const Node& blueprint)
{
    // Advances on component entries only, in step with the order of attachment in Make.
    size_t index = 0;
    for (const Node& data : blueprint.children) {
        if (!IsComponent(data))
            continue;
        Component& component = *object.components[index++];
        auto fields = FieldsOf(component);
        fields.push_back({"enabled", ValueOf(component.enabled)});
        for (const Node& entry : data.Entries()) {
            const Field* field = FindField(fields, entry.key);
            if (!field)
                entry.Fail(fmt::format("{} has no field '{}'", data.key, entry.key));
            ReadValue(field->value, entry, &object);
        }
        // Comes after all the entries are read, so the component can rely on its fields together.
        component.OnRead(data);
        // Set while the queue is still being filled, so a ground listed early is current when
        // later objects are placed. The last one read wins.
        if (auto* ground = dynamic_cast<Ground*>(&component))
            Ground::Current() = ground;
    }
}
