#pragma once

#include "engine/scene/action.h"
#include "engine/widgets/pointers.h"

/// Runs `press` when a finger comes down on it, `release` when that lifts, and `click` if it lifts on the button.
class Button : public Component, public IPointerHandler {
public:
    Event<> ClickEvent;

    bool IsPressed() const { return isPressed; }

    void PointerDown(Vec2 position) override;
    void PointerUp(Vec2 position) override;

    bool interactable = true;
    Action click, press, release;
    FIELDS(interactable, click, press, release)

private:
    bool isPressed = false;
};
