#pragma once

#include "engine/animation/frame_animation.h"
#include "engine/widgets/image.h"

#include <functional>

namespace Oskren {

/// Shows a value from 0 to 1 as an image's fill. Moves advance in physics steps, so a pause freezes them.
class UI_Bar {
public:
    using EndAction = std::function<void()>;

    bool IsEnabled() const;
    void SetEnabled(bool value);
    float CurValue() const;

    void SetValueInstant(float value);
    /// `speed` is the move's duration in seconds. A hidden bar takes the value at once, without the end action.
    void SetValueSlowly(float value, EndAction endAction, float speed);
    /// The same, while the background image shows where the bar is rising to or falling from.
    void SetValueSlowlyBackground(float value, EndAction endAction, float speed);
    void BreakAllActions();
    /// Without an alarm, the animation is left in its pose at `resetTimeValue`.
    void UpdateAlarmAnimation(float curValue, float resetTimeValue);

    Ref<SceneObject> MainBarObject;
    Ref<Image> mainFillImage;
    Ref<Image> animFillImage;
    Ref<FrameAnimation> alarmAnimation;
    float alarmValue = 900;
    bool alarmWhenLess = false;
    FIELDS(MainBarObject, mainFillImage, animFillImage, alarmAnimation, alarmValue, alarmWhenLess)

private:
    bool EndsAlreadyFull(float value, const EndAction& endAction) const;

    RoutineHandle smootherCor;
};

} // namespace Oskren
