/*
 * Resolves the paths by which data refers to objects. `Follow` takes one step of the path at a
 * time and calls itself for the rest from each candidate, so a candidate counts only if the whole
 * remaining path can be followed from it. The first step may climb outwards; the later ones stay
 * at or below what was found.
 */
#include "engine/scene/lookup.h"

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace {

using Test = std::function<bool(SceneObject&)>;

/// The shallowest object at or below `top` that passes, leaving out a branch that was searched already.
SceneObject* Shallowest(SceneObject& top, const SceneObject* searched, const Test& test)
{
    // Breadth first: the queue grows while it is walked, so the loop uses an index, which survives
    // reallocation.
    std::vector<SceneObject*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        if (test(object))
            return &object;
        for (int child = 0; child < object.ChildCount(); ++child) {
            if (&object.Child(child) != searched)
                queue.push_back(&object.Child(child));
        }
    }
    return nullptr;
}

// Each round searches one ancestor's tree without the branch just finished, so no branch is
// searched twice on the way up.
SceneObject* Nearest(SceneObject& from, const Test& test)
{
    const SceneObject* searched = nullptr;
    for (SceneObject* top = &from; top; top = top->Parent()) {
        if (SceneObject* found = Shallowest(*top, searched, test))
            return found;
        searched = top;
    }
    // The climb ends at an object without a parent; whatever else lies under the root comes last.
    return Shallowest(Scenes::Root(), searched, test);
}

SceneObject* Follow(SceneObject& from, std::string_view path, const Test& accept, bool mayClimb)
{
    if (path.empty())
        return accept(from) ? &from : nullptr;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Without the test for `npos`, adding 1 would wrap to 0 and `rest` would be the whole path
    // again, without end.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step == ".")
        return Follow(from, rest, accept, false);
    if (step == "..")
        return Follow(from.Parent() ? *from.Parent() : Scenes::Root(), rest, accept, false);

    // The search itself returns the object that matched this step; `result` keeps the one at the
    // end of the path. For `Door/Handle`, a nearer `Door` with no `Handle` is passed over for one
    // further out.
    SceneObject* result = nullptr;
    const auto search = [&](const Test& matches) {
        const Test leadsThere = [&](SceneObject& object) {
            return matches(object) && (result = Follow(object, rest, accept, false));
        };
        return mayClimb ? Nearest(from, leadsThere) : Shallowest(from, nullptr, leadsThere);
    };
    // Names go before component types: the type is tried only when no object of that name leads to
    // an accepted end.
    if (!search([&](SceneObject& object) { return object.Name() == step; }) && ComponentType::Find(step))
        search([&](SceneObject& object) { return ComponentNamed(object, step) != nullptr; });
    return result;
}

} // namespace

SceneObject* LookUp(SceneObject& from, std::string_view path, const Test& accept)
{
    return Follow(from, path, accept, true);
}

Component* ComponentNamed(const SceneObject& object, std::string_view typeName)
{
    for (const auto& component : object.Components()) {
        // A component may have no registered type, and is then skipped.
        const ComponentType* type = ComponentType::Of(*component);
        if (type && type->name == typeName)
            return component.get();
    }
    return nullptr;
}
