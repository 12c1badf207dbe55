#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointers.h"

class Image;
class JoystickSetting;
class Rect;

/// Turns a finger's drag into the two axes that move the mouse.
class JoystickScript : public Component, public IPointerHandler {
public:
    void PointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void PointerUp(Vec2 position) override;

    bool IsReadyToDrag() const { return isReadyToDrag; }
    /// The pixel at which a finger gives these axes.
    Vec2 PixelFor(Vec2 axes) const;

private:
    // The axes outlive the scene, whose end a finger may never get to report.
    void OnDisable() override { PointerUp({}); }
    void OnCreate() override;
    float Radius() const;
    Vec2 PlaceKnob(Vec2 position);
    void SendAxes(Vec2 offset);

    Ref<Rect> PointerTransform;
    /// The least movement of the knob that changes the axes.
    float precious = 0.2f;
    /// Full speed comes before the rim, so that the mouse can steer without slowing.
    float multiplier = 1.15f;
    bool isReadyToDrag = false;
    FIELDS(PointerTransform, precious, multiplier, isReadyToDrag)

    Ref<Rect> rect;
    Vec2 prevDirection{0};
};

/// The area in which the mobile joystick comes to the finger. It also switches between the two kinds.
class JoystickPanel : public Component, public IPointerHandler {
public:
    void PointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override { mobileJoystick->OnDrag(position); }
    void PointerUp(Vec2 position) override;

private:
    void OnCreate() override;
    void SetupJoystick();
    void EnableJoystickCol();
    void DisableJoystickCol();

    Ref<JoystickSetting> joystickSetting;
    Ref<JoystickScript> fixedJoystick, mobileJoystick;
    Ref<Rect> joystickRect;
    Ref<Image> joystickBackground, joystickPointer;
    Color disabledCol, enabledCol;
    FIELDS(joystickSetting, fixedJoystick, mobileJoystick, joystickRect, joystickBackground, joystickPointer,
           disabledCol, enabledCol)

    bool haveStartPos = false;
    /// From the joystick's anchor, so that it holds when the screen changes size.
    Vec2 joystickStartPos{0};
};
