#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Node;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named place in the scene's hierarchy, which owns its components and its children.
class SceneObject final : public Tracked {
public:
    /// A new, empty and active object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    /// Moves the object to the top of the hierarchy and keeps it when the scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the hierarchy down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    /// Data's promise that the object never moves, so it may be batched and baked.
    bool IsStatic() const { return isStatic; }

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and so is every ancestor.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// None at the top of the hierarchy.
    Ref<SceneObject> Parent() const;
    /// Keeps the object where it is in the world unless told to keep its local transform instead.
    void SetParent(SceneObject* newParent, bool keepWorldTransform = true);
    /// A copy of the list, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// The first descendant of this name, active or not, the shallowest first.
    Ref<SceneObject> FindChild(std::string_view childName) const;
    /// The first of this object and its descendants, in hierarchy order, that passes the test.
    SceneObject* FindFirst(const std::function<bool(SceneObject&)>& test, Inactive inactive);

    const Transform& Local() const { return local; }
    void SetLocal(const Transform& value);
    const Transform& World() const { return isWorldStale ? RefreshWorld() : world; }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 value) { SetLocal({value, local.rotation, local.scale}); }
    void SetLocalRotation(Quat value) { SetLocal({local.position, value, local.scale}); }
    void SetLocalScale(Vec3 value) { SetLocal({local.position, local.rotation, value}); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 Right() const { return Rotation() * worldRight; }
    Vec3 Up() const { return Rotation() * worldUp; }
    Vec3 Forward() const { return Rotation() * worldForward; }
    /// Turns about a world axis through the object's own position.
    void Rotate(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
    /// Does nothing when the target is the object's own position.
    void LookAt(Vec3 target, Vec3 up = worldUp);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// On an active object the component is created before this returns.
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    // `T` is a component class or an interface. Searches go in hierarchy order and begin with the object itself,
    // which counts even when inactive.
    template <class T>
    Ref<T> GetComponent() const
    {
        return Cast<T>(FirstComponent(&Is<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip)
    {
        return Cast<T>(FirstComponentBelow(&Is<T>, inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return Cast<T>(FirstComponentAbove(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return Cast<T>(AllComponents(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip)
    {
        return Cast<T>(AllComponentsBelow(&Is<T>, inactive));
    }

    /// Calls the named operation on each of this object's components that has it; logs an error when none has.
    void SendMessage(std::string_view operation);
    void SendMessage(std::string_view operation, const Node& argument);

private:
    friend class Stage;
    friend class SceneBuilder;
    using Test = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component)
    {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Component* component)
    {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& found)
    {
        std::vector<Ref<T>> refs;
        for (Component* component : found)
            refs.push_back(Cast<T>(component));
        return refs;
    }

    SceneObject() = default;
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component* FirstComponent(Test test) const;
    Component* FirstComponentBelow(Test test, Inactive inactive);
    Component* FirstComponentAbove(Test test) const;
    std::vector<Component*> AllComponents(Test test) const;
    std::vector<Component*> AllComponentsBelow(Test test, Inactive inactive);
    const Transform& RefreshWorld() const;
    void MarkMoved();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);

    std::string name;
    std::string tag;
    Layer layer;
    bool isStatic = false;
    bool activeSelf = true;
    bool active = false;
    bool survivesScenes = false;
    bool isDestroyed = false;
    mutable bool isWorldStale = true;
    /// Rises from each sibling to the next.
    int rank = 0;
    Transform local;
    mutable Transform world;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};
