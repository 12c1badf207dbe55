#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/enums.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

class Collider;
struct ControllerHit;

/// A piece of behaviour on a scene object. The engine calls the hooks that a class overrides; one that it leaves
/// alone costs nothing. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no start, frame or step hooks; its routines and subscriptions go on.
    void SetEnabled(bool value);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }
    /// Removes the component from its object at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const
    {
        return object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return object->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, and does
    /// not begin on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration; }

    /// Calls one of the class's `OPERATIONS` after some game seconds, even if the object is inactive by then.
    void CallLater(std::string_view operation, float seconds);
    /// Cancels the delayed calls of one operation, or all of them.
    void CancelCalls(std::string_view operation = {});

    // The physics calls these on the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}

protected:
    /// Data has just set the fields: the place to refuse bad ones with `data.Fail`. Other objects may be unread yet.
    virtual void OnRead(const Node& /*data*/) {}
    /// The object has become active for the first time.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame hook and after everything that came with this component was created.
    virtual void OnStart() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneBuilder;
    friend class SceneObject;
    friend class Stage;
    friend struct RoutineTask;

    enum Hook { FrameHook, AnimationHook, LateFrameHook, StepHook, HookCount };

    // These defaults take the component off the hook's list, which is why no override can call them.
    virtual void OnFrame() { wantsHook[FrameHook] = false; }
    virtual void OnAnimate() { wantsHook[AnimationHook] = false; }
    virtual void OnLateFrame() { wantsHook[LateFrameHook] = false; }
    virtual void OnStep() { wantsHook[StepHook] = false; }
    /// The live component's object, or an ancestor, has moved. It must only take note: the move is still spreading.
    virtual void OnMoved() {}

    void FollowObject();

    SceneObject* object = nullptr;
    int rank = 0;
    unsigned routineGeneration = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
    bool isDestroyed = false;
    bool wantsHook[HookCount] = {true, true, true, true};
    bool isListed[HookCount] = {};
};
