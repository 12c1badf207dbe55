#pragma once

#include "engine/scene/component.h"

/// Shows a panel until the player closes it once; after that it stays away in every scene.
class InfoManager : public Component {
public:
    void closeClick();

private:
    void OnFrame() override;

    Ref<SceneObject> panel;
    FIELDS(panel)
    OPERATIONS(closeClick)
};
