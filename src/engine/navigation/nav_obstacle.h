#pragma once

#include "engine/scene/component.h"

/// A round body that agents step out of. It does not change their paths, and is never moved by them.
class NavObstacle : public Component {
public:
    float radius = 0.5f;
    FIELDS(radius)

    /// Those that are switched on.
    static const std::vector<Ref<NavObstacle>>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
