#include "drive/thumb.h"

#include "engine/scene/scenes.h"
#include "engine/system/input.h"
#include "game/ui/hud/joystick.h"

namespace {

constexpr int touchId = 100;
/// A smaller change does not move the finger, which saves laying out the screen.
constexpr float steadiness = 0.02f;

} // namespace

void Thumb::Push(Vec2 axes)
{
    if (!joystick || !joystick->IsLive())
        joystick = Scenes::FindComponent<JoystickScript>();
    if (!joystick || (position && !joystick->IsReadyToDrag())) { // a window or a new scene has come between
        Lift();
    } else if (!position) {
        heldAxes = Vec2(0);
        position = joystick->PixelFor(heldAxes);
        Touches::Begin(touchId, *position);
    } else if (glm::distance(axes, heldAxes) >= steadiness) {
        heldAxes = axes;
        position = joystick->PixelFor(heldAxes);
        Touches::Move(touchId, *position);
    }
}

bool Thumb::Lift()
{
    if (!position)
        return false;
    Touches::End(touchId, *position);
    position.reset();
    return true;
}

Vec2 AxesTowards(const SceneObject& mouse, Vec3 place)
{
    const float turn = SignedAngle(mouse.Forward(), ProjectOnPlane(place - mouse.Position(), mouse.Up()), mouse.Up());
    return {std::abs(turn) < 1 ? 0 : Clamp(turn / 12, -1.0f, 1.0f), Clamp01(1.4f - std::abs(turn) / 25)};
}
