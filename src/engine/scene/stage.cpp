/*
 * Runs the life of components: start, per-frame hooks, delayed calls, destruction and scene
 * changes. An enabled component first waits in the unstarted list; RunStarts calls its OnStart and
 * enlists it for the hooks it wants. RunHook then calls each list in hierarchy order and drops
 * what is no longer live. Destruction and scene changes are queued and carried out at their own
 * points, so objects are not freed in the middle of a hook. Calls into components go through
 * Guarded.
 */
#include "engine/scene/stage.h"

#include "engine/scene/blueprint.h"
#include "engine/scene/component_type.h"
#include "engine/scene/process_state.h"
#include "engine/scene/scene_builder.h"
#include "engine/system/log.h"

#include <algorithm>

namespace {

ProcessWide<Stage> stage;

} // namespace

Stage& Stage::Get()
{
    return *stage;
}

Stage::Stage()
    : root(new SceneObject)
    , backstage(new SceneObject)
{
    // Set by hand, since the root has no parent from which activity could spread. The backstage
    // stays inactive, and so does whatever hangs below it.
    root->active = true;
    backstage->activeSelf = false;
}

/// Hierarchy order, then component order.
bool Stage::Precedes(const Component* a, const Component* b)
{
    const auto depthOf = [](const SceneObject* object) {
        int depth = 0;
        for (; object; object = object->parent)
            ++depth;
        return depth;
    };
    const SceneObject* left = a->object;
    const SceneObject* right = b->object;
    if (left == right)
        return a->rank < b->rank;
    // Lifts the deeper side until both are at the same depth; one of the two loops does nothing.
    const int deeperBy = depthOf(left) - depthOf(right);
    for (int i = 0; i < deeperBy; ++i)
        left = left->parent;
    for (int i = 0; i > deeperBy; --i)
        right = right->parent;
    // One object is an ancestor of the other and goes first: depths 2 and 4 give -2, so the left
    // one precedes.
    if (left == right)
        return deeperBy < 0;
    // Climbs in step until the two are siblings, whose ranks decide.
    while (left->parent != right->parent) {
        left = left->parent;
        right = right->parent;
    }
    return left->rank < right->rank;
}

void Stage::NoteEnabled(Component& component)
{
    if (component.started)
        Enlist(component);
    else
        unstarted.emplace_back(component);
}

void Stage::Enlist(Component& component)
{
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        // The flag prevents a second entry when a component is switched off and on again before
        // RunHook has dropped it.
        if (component.wantsHook[hook] && !std::exchange(component.isListed[hook], true))
            hooks[hook].newcomers.push_back(&component);
    }
}

void Stage::RunStarts()
{
    // OnStart may enable further components; they form the next batch, until none are left.
    while (!unstarted.empty()) {
        std::vector<Component*> batch;
        for (Component* component : std::exchange(unstarted, {})) {
            if (component)
                batch.push_back(component);
        }
        std::ranges::sort(batch, Precedes);
        for (Component* component : batch) {
            // A component that is no longer live is skipped with 'started' still false, so
            // enabling it again queues it once more. One queued twice starts once.
            if (!component->live || std::exchange(component->started, true))
                continue;
            Enlist(*component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Stage::RunHook(Component::Hook hook, void (Component::*call)())
{
    // A reordering affects every hook, so all lists are sorted here, once, before the merge below
    // that needs them sorted.
    if (std::exchange(isOrderStale, false)) {
        for (HookList& list : hooks)
            std::ranges::sort(list.members, Precedes);
    }
    auto& [members, newcomers] = hooks[hook];
    // Components enabled while a hook runs land here and not in the list being walked; that hook
    // first calls them on its next run.
    if (!newcomers.empty()) {
        std::ranges::sort(newcomers, Precedes);
        const auto middle = members.insert(members.end(), newcomers.begin(), newcomers.end());
        std::inplace_merge(members.begin(), middle, members.end(), Precedes);
        newcomers.clear();
    }
    // Compacts the list during the walk: if B drops out of A, B, C, then C moves to slot 1 and the
    // size becomes 2.
    size_t kept = 0;
    for (Component* component : members) {
        if (component->live)
            Guarded([&] { (component->*call)(); });
        // Decided after the call, so a component that switched itself off leaves now and can be
        // enlisted again later.
        component->isListed[hook] = component->live && component->wantsHook[hook];
        if (component->isListed[hook])
            members[kept++] = component;
    }
    members.resize(kept);
}

void Stage::RunStepHooks()
{
    RunHook(Component::StepHook, &Component::OnStep);
}

void Stage::RunFrameHooks()
{
    RunHook(Component::FrameHook, &Component::OnFrame);
}

void Stage::RunAnimationHooks()
{
    RunHook(Component::AnimationHook, &Component::OnAnimate);
}

void Stage::RunLateHooks()
{
    RunHook(Component::LateFrameHook, &Component::OnLateFrame);
}

void Stage::CallLater(Component& target, std::string_view operation, float seconds)
{
    delayedCalls.push_back({target, std::string(operation), Time::Now() + seconds});
}

void Stage::CancelCalls(const Component& target, std::string_view operation)
{
    // Clears targets and leaves the entries in place, because this may be called from an operation
    // while RunDelayedCalls walks the list. An empty operation cancels all calls to the target.
    for (DelayedCall& call : delayedCalls) {
        if (call.target == &target && (operation.empty() || call.operation == operation))
            call.target = nullptr;
    }
}

void Stage::RunDelayedCalls()
{
    // The count is fixed at the start, so calls added by an operation wait for the next run, even
    // with no delay. Indices survive the list growing.
    for (size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
        if (!delayedCalls[i].target || delayedCalls[i].due > Time::Now())
            continue;
        // The target is cleared before the call, which marks the entry as spent for the sweep
        // below.
        const auto operation = FindOperation(*std::exchange(delayedCalls[i].target, {}), delayedCalls[i].operation);
        Guarded([&] { operation({}); });
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.target; });
}

void Stage::Retire(Component& component)
{
    // Set before anything else, so OnDestroy runs at most once, even if last words lead back here.
    if (std::exchange(component.isDestroyed, true))
        return;
    component.FollowObject();
    if (component.created)
        Guarded([&] { component.OnDestroy(); });
}

// Tells whether any component had still to be retired; the caller repeats until the answer is
// false.
bool Stage::Retire(const std::vector<Ref<SceneObject>>& objects)
{
    bool wasAnyLeft = false;
    for (SceneObject* object : objects) {
        if (!object)
            continue;
        object->isDestroyed = true;
        object->RefreshActivity();
        for (Component* component : object->GetComponentsInChildren<Component>(Inactive::Include)) {
            wasAnyLeft |= !component->isDestroyed;
            Retire(*component);
        }
    }
    return wasAnyLeft;
}

void Stage::ForgetDestroyed()
{
    const auto isDestroyed = [](const Component* component) { return component->isDestroyed; };
    for (HookList& list : hooks) {
        std::erase_if(list.members, isDestroyed);
        std::erase_if(list.newcomers, isDestroyed);
    }
}

// Everything doomed hears of it before anything is freed, so last words may still reach a neighbour that goes too.
void Stage::RunDestruction()
{
    // Last words may doom more things, which are taken up in another round.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});
        for (Component* component : components) {
            if (component)
                Retire(*component);
        }
        // Last words may put further things inside what is doomed, and those must hear of it too.
        while (Retire(objects)) {}
        // The hook lists hold raw pointers, so they must let go before anything is freed.
        ForgetDestroyed();
        // Before the objects, because each component is reached through the object that owns it.
        for (Component* component : components) {
            if (component)
                std::erase_if(component->object->components, [&](auto& owned) { return owned.get() == component; });
        }
        for (SceneObject* object : objects) {
            // The returned owner is dropped at once, which frees the object with everything below
            // it.
            if (object)
                object->Detach();
        }
    }
}

void Stage::ChangeSceneLater(std::string name, int framesToWait)
{
    // A later request replaces one still waiting.
    nextScene = {std::move(name), framesToWait};
}

void Stage::RunSceneChange()
{
    // A count of 0 loads on this call; a count of 2 is seen as 2, 1 and then 0.
    if (!nextScene || nextScene->framesToWait-- > 0)
        return;
    // Emptied before loading, so a change requested during the load is kept for later.
    const std::string name = std::exchange(nextScene, {})->name;
    Guarded([&] { LoadScene(name); });
    RunStarts();
}

void Stage::DestroySceneObjects()
{
    for (SceneObject* object : root->Children()) {
        if (!object->survivesScenes)
            DestroyLater(*object);
    }
    RunDestruction();
}

void Stage::LoadScene(const std::string& name)
{
    // Read before anything is destroyed: if this throws, the old scene stays. If Build throws, the
    // old scene is already gone and only the survivors remain.
    const Node blueprint = SceneBlueprint(name);
    DestroySceneObjects();
    sceneName = name;
    SceneBuilder::Activate(SceneBuilder::Build(blueprint.children, *root));
}

void Stage::ReportPause(bool paused)
{
    // Inactive branches are passed over and hear nothing.
    for (Component* component : root->GetComponentsInChildren<Component>())
        Guarded([&] { component->OnApplicationPause(paused); });
}

void Stage::ReportQuit()
{
    for (Component* component : root->GetComponentsInChildren<Component>())
        Guarded([&] { component->OnApplicationQuit(); });
}

void Stage::DestroyEverything()
{
    // The scene goes first, since its objects count on the survivors to the last.
    DestroySceneObjects();
    for (SceneObject* object : root->Children())
        DestroyLater(*object);
    RunDestruction();
    // Freed directly, without passing through Retire.
    backstage->children.clear();
}
