#pragma once

#include "engine/scene/math.h"
#include "engine/scene/ref.h"

#include <optional>

class JoystickScript;
class SceneObject;

/// A finger on the on-screen joystick, of whichever kind is in use. What it does takes effect in the next frame.
class Thumb {
public:
    Thumb() = default;
    Thumb(const Thumb&) = delete;
    ~Thumb() { Lift(); }

    /// Sideways and forward. A first push only puts the finger down, so call it in every frame.
    void Push(Vec2 axes);
    /// False when it was not down.
    bool Lift();

private:
    Ref<JoystickScript> joystick;
    std::optional<Vec2> position;
    Vec2 heldAxes{0};
};

/// The axes that take the mouse to a place. It turns on the spot until it roughly faces that way.
Vec2 AxesTowards(const SceneObject& mouse, Vec3 place);
