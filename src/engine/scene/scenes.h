#pragma once

#include "engine/scene/scene_object.h"

/// The loaded scene, and the way to the next one. A scene is the file data/scenes/NAME.yaml.
namespace Scenes {

/// Changes the scene at the end of this frame; the caller goes on running.
void Load(std::string name);
/// The same, but first lets a few frames be drawn, so that a loading panel can be seen.
void LoadInBackground(std::string name);
const std::string& ActiveName();
bool IsChanging();

/// The unnamed object that everything hangs from.
SceneObject& Root();

// Each of these walks the whole scene: keep the answer rather than ask every frame.
Ref<SceneObject> Find(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindTagged(std::string_view tag, Inactive inactive = Inactive::Skip);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip)
{
    return Root().GetComponentInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip)
{
    return Root().GetComponentsInChildren<T>(inactive);
}

} // namespace Scenes
