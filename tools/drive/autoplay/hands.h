#pragma once

#include "drive/thumb.h"

#include <optional>
#include <string_view>
#include <vector>

class Button;
class Driver;

namespace Autoplay {

/// Two thumbs on the screen: the only way in which the player acts on the game.
class Hands {
public:
    explicit Hands(Driver& game)
        : driver(game)
    {
    }

    /// Pushes the joystick sideways and forward, for the next frame.
    void Steer(Vec2 axes) { leftThumb.Push(axes); }
    void LetGo();

    /// Taps the button that has this name, or a component of this type on itself or its parent. That takes two
    /// frames. False when no such button can be touched now.
    bool Tap(std::string_view name);
    /// The same for any button whose name holds this word.
    bool TapAny(std::string_view word);
    /// Whether a button of this name is in sight and under the finger, but greyed out.
    bool IsGrey(std::string_view name);

private:
    const std::vector<Ref<Button>>& Buttons();
    /// Where a finger would touch the button, if it is on the screen and nothing covers it.
    static std::optional<Vec2> Reach(const Button& button);
    bool Tap(const Button& button);

    Driver& driver;
    std::vector<Ref<Button>> buttons;
    Thumb leftThumb;
};

} // namespace Autoplay
