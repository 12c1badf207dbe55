#pragma once

#include "engine/scene/component.h"

#include <optional>

/// The scene layer's own state: the hierarchy and all that waits for its turn in a frame. Only the engine uses it.
class Stage {
public:
    static Stage& Get();
    Stage();

    SceneObject& Root() { return *root; }
    /// An inactive parent outside the hierarchy, for objects that are only read.
    SceneObject& Backstage() { return *backstage; }
    const std::string& SceneName() const { return sceneName; }
    bool IsChangingScene() const { return nextScene.has_value(); }

    void NoteEnabled(Component& component);
    void NoteReordered() { isOrderStale = true; }
    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void CallLater(Component& target, std::string_view operation, float seconds);
    void CancelCalls(const Component& target, std::string_view operation);
    void ChangeSceneLater(std::string name, int framesToWait);

    // The phases of a frame.
    void RunStarts();
    void RunStepHooks();
    void RunFrameHooks();
    void RunDelayedCalls();
    void RunAnimationHooks();
    void RunLateHooks();
    void RunDestruction();
    void RunSceneChange();

    void LoadScene(const std::string& name);
    void ReportPause(bool paused);
    void ReportQuit();
    void DestroyEverything();

private:
    struct HookList {
        std::vector<Component*> members;
        std::vector<Component*> newcomers;
    };
    struct DelayedCall {
        Ref<Component> target;
        std::string operation;
        double due;
    };
    struct SceneChange {
        std::string name;
        int framesToWait;
    };

    static bool Precedes(const Component* a, const Component* b);
    void Enlist(Component& component);
    void RunHook(Component::Hook hook, void (Component::*call)());
    void Retire(Component& component);
    /// False when all of their components had retired already.
    bool Retire(const std::vector<Ref<SceneObject>>& objects);
    void ForgetDestroyed();
    void DestroySceneObjects();

    std::unique_ptr<SceneObject> root;
    std::unique_ptr<SceneObject> backstage;
    std::string sceneName;
    std::optional<SceneChange> nextScene;
    HookList hooks[Component::HookCount];
    bool isOrderStale = false;
    std::vector<Ref<Component>> unstarted;
    std::vector<DelayedCall> delayedCalls;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
