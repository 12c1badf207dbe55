#pragma once

#include "engine/scene/math.h"
#include "engine/scene/ref.h"

#include <optional>
#include <string_view>
#include <vector>

class Button;
class Driver;
class JoystickScript;

namespace Autoplay {

/// Two thumbs on the screen: the only way in which the player acts on the game.
class Hands {
public:
    explicit Hands(Driver& game)
        : driver(game)
    {
    }

    /// Holds the joystick at these axes (sideways, forward) until told otherwise.
    void Steer(Vec2 axes);
    void LetGo();

    /// Taps the button that has this name, or a component of this type on itself or its parent. That takes two
    /// frames. False when no such button can be touched now.
    bool Tap(std::string_view name);
    /// The same for any button whose name holds this word.
    bool TapAny(std::string_view word);

private:
    const std::vector<Ref<Button>>& Buttons();
    bool Tap(const Button& button);
    bool TakeJoystick();

    Driver& driver;
    std::vector<Ref<Button>> buttons;
    Ref<JoystickScript> joystick;
    /// Where the left thumb rests, if it is down.
    std::optional<Vec2> thumb;
    Vec2 heldAxes{0};
};

} // namespace Autoplay
