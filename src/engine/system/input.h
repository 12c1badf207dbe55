#pragma once

#include "engine/scene/math.h"

#include <span>
#include <string_view>

// What the player's hands do. A device reports at any time; reports are queued and take effect when the next frame
// begins, so that all of a frame sees one state and even the shortest press lasts a frame.

/// The keyboard, by the names of its keys: "W", "Space", "Escape", "Left", "Left Shift".
namespace Keys {

/// Whether the key was pressed since the last frame.
bool WentDown(std::string_view key);
bool IsHeld(std::string_view key);
/// "Horizontal" or "Vertical": -1, 0 or 1, from WASD and the arrows.
float Axis(std::string_view axis);

void Press(std::string_view key);
void Release(std::string_view key);

} // namespace Keys

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse with its button down. Pixels count from the bottom left corner.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last frame.
    bool beganOnWidget = false;
};

namespace Touches {

/// The id under which the mouse is reported.
constexpr int mouse = -1;

/// This frame's touches, oldest first.
std::span<Touch> All();

void Begin(int id, Vec2 position);
void Move(int id, Vec2 position);
void End(int id, Vec2 position);

} // namespace Touches

namespace Screen {

/// In pixels.
Vec2 Size();
void SetSize(Vec2 size);

} // namespace Screen

namespace DeviceInput {

/// Lets the queued reports take effect.
void BeginFrame();
/// Lifts every key and finger, for when the window loses the focus and will not hear of it.
void ReleaseAll();

} // namespace DeviceInput
