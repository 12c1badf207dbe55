#pragma once

#include "engine/scene/action.h"
#include "engine/widgets/pointers.h"

class Image;
class Rect;

/// A value from 0 to 1 that a finger sets by moving a knob along the knob's parent.
class Slider : public Component, public IPointerHandler {
public:
    Event<float> ChangeEvent;

    float Value() const { return value; }
    /// A new value runs `change`, with the value as its argument.
    void SetValue(float newValue);

    void PointerDown(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;

private:
    void OnRead(const Node& data) override;
    void OnCreate() override { Show(); }
    void Show();

    float value = 0;
    Ref<Image> fill;
    Ref<Rect> knob;
    Action change;
    FIELDS(value, fill, knob, change)
    OPERATIONS(SetValue)
};
