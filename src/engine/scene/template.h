#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

/// A description from data/templates that can be made into objects any number of times.
/// As a field it is an `Asset<Template>`.
class Template {
public:
    static constexpr std::string_view catalogue = "templates";

    explicit Template(const Node& description);

    /// Makes the objects under `parent`. If they are active, their components are created before this returns.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same at a place in the world.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    /// The template's own `T` with its fields set, outside any scene and never created: for reading only.
    template <class T>
    Ref<T> Peek() const
    {
        return Sample().GetComponent<T>();
    }

private:
    SceneObject& Sample() const;

    Node blueprint;
};
