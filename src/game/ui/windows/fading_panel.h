/*
 * Declares a panel whose visibility is an alpha shared by its graphics, separate from whether its
 * object is enabled.
 */
#pragma once

#include "engine/scene/component.h"

#include <functional>

class Graphic;

namespace Oskren {

/// Fades all that is drawn below an object in or out.
class UI_Panel {
public:
    bool IsEnable() const;
    void SetEnable(bool value);

    void SetVisibleInstant(bool state);
    void SetVisibleSlowly(bool state, float time, std::function<void()> endAction = {});
    void BreakAllActions();

    // During a fade this still holds the state from before it.
    bool IsVisible = false;
    Ref<SceneObject> MainObject;
    FIELDS(IsVisible, MainObject)

private:
    bool HasMainObject() const;
    bool TryPrepare();
    void SetAlpha(float alpha);
    Routine Fade(bool state, float time, std::function<void()> endAction);

    std::vector<Ref<Graphic>> _renderers;
    RoutineHandle slowlyCor;
    // The component that runs the fades, set by the first slow change that gets as far as starting
    // one.
    Ref<Component> _behScript;
};

} // namespace Oskren
