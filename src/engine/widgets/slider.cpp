/*
 * Turns a finger's place on the knob's parent into a value, then moves the fill and the knob to
 * match.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"

#include <fmt/format.h>

REGISTER_COMPONENT(Slider)

void Slider::SetValue(float newValue)
{
    newValue = Clamp01(newValue);
    // Dragging without a change of value runs no action and raises no event.
    if (newValue == value)
        return;
    value = newValue;
    Show();
    change.Run(Node::Scalar(fmt::to_string(value)));
    ChangeEvent.Raise(value);
}

void Slider::OnRead(const Node& data)
{
    if (!fill || !knob)
        data.Fail("a slider needs a 'fill' and a 'knob'");
}

void Slider::OnDrag(Vec2 position)
{
    const std::optional<WidgetFrame> track = WidgetFrame::Of(*knob->Object().Parent());
    // On a track from -100 to 100, a finger at 50 gives 0.75.
    if (track && track->box.Size().x > 0)
        SetValue((track->toScreen.Undo(position).x - track->box.min.x) / track->box.Size().x);
}

void Slider::Show()
{
    fill->fillAmount = value;
    knob->anchor.share.x = value;
}
