/*
 * Turns finger positions into the horizontal and vertical axes held by Input. PlaceKnob keeps the
 * knob within a circle, and SendAxes scales its offset and remembers it, so that small drags can
 * be ignored until they add up. JoystickPanel brings the mobile joystick to the finger before
 * passing the press on, and puts it back on release.
 */
#include "game/ui/hud/joystick.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/settings/setting_components.h"

REGISTER_COMPONENT(JoystickScript, JoystickPanel)

void JoystickScript::OnCreate()
{
    rect = GetComponent<Rect>();
}

void JoystickScript::PointerDown(Vec2 position)
{
    SendAxes(PlaceKnob(position));
    isReadyToDrag = true;
}

void JoystickScript::OnDrag(Vec2 position)
{
    if (!isReadyToDrag)
        return;
    const Vec2 offset = PlaceKnob(position);
    // The distance is taken from the last offset sent, not from the last drag. With precious at
    // 0.2, two steps of 0.15 along x send nothing at first, then the sum of 0.3 does.
    const Vec2 moved = glm::abs(offset - prevDirection);
    if (moved.x > precious || moved.y > precious)
        SendAxes(offset);
}

void JoystickScript::PointerUp(Vec2 /*position*/)
{
    if (PointerTransform)
        PointerTransform->at = Vec2(0);
    Oskren::Input::SetHorAxis(0);
    Oskren::Input::SetVertAxis(0);
    isReadyToDrag = false;
}

Vec2 JoystickScript::PixelFor(Vec2 axes) const
{
    // Undoes SendAxes for a square box. With a multiplier of 1.15, a vertical axis of 1 lies at
    // about 0.87 of the radius.
    return WidgetFrame::Of(Object()).value().toScreen * (Vec2(axes.x, axes.y / multiplier) * Radius());
}

float JoystickScript::Radius() const
{
    return rect->LocalBox().max.x;
}

Vec2 JoystickScript::PlaceKnob(Vec2 position)
{
    const Vec2 offset = rect->ToLocal(position);
    // Within the circle the factor is 1; beyond it the knob stays on the rim. With a radius of 50,
    // (60, 80) has length 100 and becomes (30, 40). The max also avoids dividing by zero at the
    // centre.
    return PointerTransform->at = offset * (Radius() / std::max(glm::length(offset), Radius()));
}

void JoystickScript::SendAxes(Vec2 offset)
{
    prevDirection = offset;
    const float radius = Radius();
    Oskren::Input::SetHorAxis(offset.x / radius);
    // With radius and max.y both 100 and a multiplier of 1.15, a y of 50 gives 0.575, and a y of
    // 90 becomes 103.5, is clamped to 100 and gives 1.
    Oskren::Input::SetVertAxis(Clamp(offset.y * multiplier, -radius, radius) / rect->LocalBox().max.y);
}

void JoystickPanel::OnCreate()
{
    joystickSetting->JoystickTypeChangeEvent.Subscribe(this, &JoystickPanel::SetupJoystick);
    DisableJoystickCol();
    Managers::settings->WhenLoaded(this, &JoystickPanel::SetupJoystick);
}

void JoystickPanel::SetupJoystick()
{
    const bool isMobile = Managers::settings->curJoystickType == JoystickType::Mobile;
    mobileJoystick->Object().SetActive(isMobile);
    fixedJoystick->Object().SetActive(!isMobile);
    Object().SetActive(isMobile);
}

void JoystickPanel::PointerDown(Vec2 position)
{
    EnableJoystickCol();
    // Only the first press records the resting place, and it must do so before the joystick is
    // moved; PointerUp returns to it each time.
    if (!std::exchange(haveStartPos, true))
        joystickStartPos = joystickRect->at;
    // The knob's offset is measured against the joystick's rect, so the move must come before the
    // press is passed on.
    joystickRect->SetScreenPosition(position);
    mobileJoystick->PointerDown(position);
}

void JoystickPanel::PointerUp(Vec2 position)
{
    mobileJoystick->PointerUp(position);
    joystickRect->at = joystickStartPos;
    DisableJoystickCol();
}

void JoystickPanel::EnableJoystickCol()
{
    joystickBackground->color = joystickPointer->color = enabledCol;
}

void JoystickPanel::DisableJoystickCol()
{
    joystickBackground->color = joystickPointer->color = disabledCol;
}
