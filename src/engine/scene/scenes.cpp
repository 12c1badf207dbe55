/*
 * Gives game code a short way to the Stage, which holds the scene and does the work; scene changes
 * are only requested here.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/stage.h"

namespace Scenes {

void Load(std::string name)
{
    Stage::Get().ChangeSceneLater(std::move(name), 0);
}

void LoadInBackground(std::string name)
{
    // The count drops once per RunSceneChange: two calls pass and the third loads.
    Stage::Get().ChangeSceneLater(std::move(name), 2);
}

const std::string& ActiveName()
{
    return Stage::Get().SceneName();
}

bool IsChanging()
{
    return Stage::Get().IsChangingScene();
}

SceneObject& Root()
{
    return Stage::Get().Root();
}

Ref<SceneObject> Find(std::string_view name, Inactive inactive)
{
    return Root().FindFirst([&](SceneObject& object) { return object.Name() == name; }, inactive);
}

std::vector<Ref<SceneObject>> FindTagged(std::string_view tag, Inactive inactive)
{
    std::vector<Ref<SceneObject>> found;
    // Returning false keeps FindFirst walking, so every match is gathered.
    Root().FindFirst(
        [&](SceneObject& object) {
            if (object.Tag() == tag)
                found.emplace_back(object);
            return false;
        },
        inactive);
    return found;
}

} // namespace Scenes
