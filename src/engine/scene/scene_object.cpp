/*
 * Keeps the tree of scene objects: ownership, sibling order, activity, transforms and searches.
 * Parents own children through unique_ptr, and Adopt and Detach are the steps by which objects
 * enter and leave a list. Activity and world transforms both derive from the parent, so a change
 * spreads down the subtree: activity at once, world transforms as a stale mark that World()
 * resolves when asked. Siblings carry rising ranks, which serve both SiblingIndex and the order in
 * which Stage calls components.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/component_type.h"
#include "engine/scene/stage.h"
#include "engine/system/error.h"
#include "engine/system/log.h"

#include <algorithm>

// Defined here because the header only forward-declares Component, and freeing the owned
// components needs the full type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = (parent ? *parent : Stage::Get().Root()).Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.name = std::move(name);
    // Adopt leaves the object dormant; this makes it active if its parent is.
    object.RefreshActivity();
    return object;
}

void SceneObject::Destroy()
{
    Stage::Get().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes()
{
    // A scene change checks the flag on the root's direct children only, so the object has to be
    // moved there for it to count.
    SetParent(nullptr);
    survivesScenes = true;
}

std::string SceneObject::Path() const
{
    return Parent() ? parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool value)
{
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    // Flags settle across the whole subtree before any component reacts.
    std::vector<Component*> changed;
    SpreadActivity(changed);
    for (Component* component : changed)
        component->FollowObject();
}

// Asks the parent, so it must not be called on an object without one, such as the root.
void SceneObject::SpreadActivity(std::vector<Component*>& changed)
{
    const bool shouldBeActive = activeSelf && !isDestroyed && parent->active;
    // If this object's state stays the same, nothing below it can change either, and the walk
    // stops here.
    if (std::exchange(active, shouldBeActive) == shouldBeActive)
        return;
    for (const auto& component : components) {
        if (!active)
            component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children)
        child->SpreadActivity(changed);
}

// Hides the root: an object directly under it reports no parent, which also keeps the root out of
// Path.
Ref<SceneObject> SceneObject::Parent() const
{
    return parent && parent->parent ? parent : nullptr;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->parent = this;
    // One above the last rank rather than the child count, because removals leave gaps: after
    // ranks 0, 1 and 4 comes 5.
    child->rank = children.empty() ? 0 : children.back()->rank + 1;
    return *children.emplace_back(std::move(child));
}

// Hands ownership to the caller, so dropping the result frees the object and its subtree. The
// parent pointer still names the old parent, which SetSiblingIndex relies on.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldTransform)
{
    SceneObject& target = newParent ? *newParent : Stage::Get().Root();
    if (&target == parent)
        return;
    // Without this check the object could become its own ancestor, and walks up the tree would not
    // end.
    if (target.IsInside(*this))
        throw Error(Path() + " cannot be put inside itself");
    // Must happen before the move, while World() still reflects the old parent.
    if (keepWorldTransform)
        local = target.World().Unapply(World());
    target.Adopt(Detach());
    Stage::Get().NoteReordered();
    MarkMoved();
    RefreshActivity();
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> list(children.size());
    std::ranges::transform(children, list.begin(), [](const auto& child) { return child.get(); });
    return list;
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Error(Path() + " has no child " + std::to_string(index));
    return *children[index];
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = parent->children;
    // A binary search, valid only while ranks rise along the list.
    const auto place = std::ranges::lower_bound(siblings, rank, {}, [](const auto& sibling) { return sibling->rank; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = parent->children;
    auto self = Detach();
    // The list is already one shorter here, so the index is the final position: among 4 siblings,
    // 10 is clamped to 3, the last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
    for (int i = 0; i < parent->ChildCount(); ++i)
        siblings[i]->rank = i;
    Stage::Get().NoteReordered();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const
{
    // The queue grows while it is walked, level by level. Only children are compared, so the
    // object itself is not a match.
    std::vector<const SceneObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == childName)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindFirst(const std::function<bool(SceneObject&)>& test, Inactive inactive)
{
    if (test(*this))
        return this;
    for (const auto& child : children) {
        // Tests the child's own flag, not its effective state, and skips its whole subtree.
        // Searching from within an inactive branch therefore still works.
        if (inactive == Inactive::Skip && !child->activeSelf)
            continue;
        if (SceneObject* found = child->FindFirst(test, inactive))
            return found;
    }
    return nullptr;
}

void SceneObject::SetLocal(const Transform& value)
{
    local = value;
    MarkMoved();
}

const Transform& SceneObject::RefreshWorld() const
{
    // Climbs through stale ancestors as far as needed, refreshing each on the way.
    world = parent ? parent->World().Apply(local) : local;
    isWorldStale = false;
    return world;
}

// Does not stop at objects that are already stale, since live components below must hear of each
// move. During OnMoved this object is marked but its descendants are not yet.
void SceneObject::MarkMoved()
{
    isWorldStale = true;
    for (const auto& component : components) {
        if (component->live)
            component->OnMoved();
    }
    for (const auto& child : children)
        child->MarkMoved();
}

void SceneObject::SetPosition(Vec3 value)
{
    SetLocalPosition(parent->World().Unapply(value));
}

void SceneObject::SetRotation(Quat value)
{
    SetLocalRotation(glm::normalize(Inverse(parent->Rotation()) * value));
}

void SceneObject::SetPose(Vec3 position, Quat rotation)
{
    const Transform pose = parent->World().Unapply({position, rotation});
    // One SetLocal for both values, so components hear of a single move. The local scale is kept.
    SetLocal({pose.position, pose.rotation, local.scale});
}

void SceneObject::LookAt(Vec3 target, Vec3 up)
{
    if (const Vec3 direction = Normalized(target - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->object = this;
    component->rank = components.empty() ? 0 : components.back()->rank + 1;
    Component& attached = *components.emplace_back(std::move(component));
    // Last, so that the component already has its object, rank and owner when it reacts.
    attached.FollowObject();
    return attached;
}

Component* SceneObject::FirstComponent(Test test) const
{
    for (const auto& component : components) {
        if (test(component.get()))
            return component.get();
    }
    return nullptr;
}

Component* SceneObject::FirstComponentBelow(Test test, Inactive inactive)
{
    const SceneObject* owner = FindFirst([&](SceneObject& object) { return object.FirstComponent(test); }, inactive);
    return owner ? owner->FirstComponent(test) : nullptr;
}

Component* SceneObject::FirstComponentAbove(Test test) const
{
    Component* own = FirstComponent(test);
    // Follows the raw parent pointer, so the root's components are searched too.
    return own || !parent ? own : parent->FirstComponentAbove(test);
}

std::vector<Component*> SceneObject::AllComponents(Test test) const
{
    std::vector<Component*> found;
    for (const auto& component : components) {
        if (test(component.get()))
            found.push_back(component.get());
    }
    return found;
}

std::vector<Component*> SceneObject::AllComponentsBelow(Test test, Inactive inactive)
{
    std::vector<Component*> found;
    // The test collects and returns false, which turns the search into a walk over everything.
    FindFirst(
        [&](SceneObject& object) {
            const auto own = object.AllComponents(test);
            found.insert(found.end(), own.begin(), own.end());
            return false;
        },
        inactive);
    return found;
}

void SceneObject::SendMessage(std::string_view operation)
{
    SendMessage(operation, {});
}

void SceneObject::SendMessage(std::string_view operation, const Node& argument)
{
    bool isReceived = false;
    // Walks a copied list, so an operation may attach components without upsetting the loop.
    for (Component* component : GetComponents<Component>()) {
        if (const auto call = FindOperation(*component, operation)) {
            isReceived = true;
            Guarded([&] { call(argument); });
        }
    }
    if (!isReceived)
        Log::Error("The message " + std::string(operation) + " has no receiver on " + Path());
}
