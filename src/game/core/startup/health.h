#pragma once

#include "engine/scene/component.h"

/// The first scene: a notice about healthy play, for the distribution channels that ask for one.
class Health : public Component {
public:
    static constexpr const char* sceneName = "health";

    /// The start-up hook: whatever scene the engine began with, the game begins here.
    static void Initialize();

    void DownHealth();

private:
    FIELDS(health)
    OPERATIONS(DownHealth)

    void OnStart() override;

    Ref<SceneObject> health;
};
