// The commands that play the game through keys and touches, as a person does.

#include "desktop/window_events.h"
#include "drive/driver.h"
#include "engine/system/error.h"
#include "engine/system/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"

#include <cmath>

namespace {

using Arguments = DriverCommand::Arguments;

/// Lets a press that was just reported last for the seconds of an optional argument, and at least for a frame.
void Hold(Driver& driver, const Arguments& arguments, size_t index)
{
    const float seconds = index < arguments.size() ? arguments.Number(index) : 0;
    driver.Wait(std::max(seconds, 1.0f / Driver::framesPerSecond));
}

void Lift(Driver& driver, Vec2 position)
{
    if (!driver.IsRunning())
        return;
    Touches::End(Touches::mouse, position);
    driver.Frame();
}

std::string Key(Driver& driver, const Arguments& arguments)
{
    if (!IsKeyName(arguments[0]))
        throw Error("there is no such key: write W, Space, Escape, Left and so on");
    Keys::Press(arguments[0]);
    Hold(driver, arguments, 1);
    if (driver.IsRunning()) {
        Keys::Release(arguments[0]);
        driver.Frame();
    }
    return {};
}

/// Where a finger reaches the target's control, which may also lie inside the target or around it.
Vec2 PlaceToTap(SceneObject& target)
{
    const Ref<IPointerHandler> inside = target.GetComponentInChildren<IPointerHandler>();
    const Ref<IPointerHandler> handler = inside ? inside : target.GetComponentInParent<IPointerHandler>();
    if (!handler)
        throw Error(target.Path() + " shows nothing to tap");
    if (const Button* button = handler.As<Button>(); button && !button->interactable)
        throw Error(target.Path() + " is disabled");

    const std::optional<WidgetFrame> frame = WidgetFrame::Of(inside ? inside.As<Component>()->Object() : target);
    const Vec2 position = frame ? frame->toScreen * frame->box.Center() : Vec2(-1);
    if (!Box2{Vec2(0), Screen::Size()}.Contains(position))
        throw Error(target.Path() + " is not on the screen");
    if (Pointers::HandlerAt(position) != handler.Get()) {
        const SceneObject* cover = Pointers::WidgetAt(position);
        throw Error(target.Path() + (cover ? " is covered by " + cover->Path() : " cannot be touched"));
    }
    return position;
}

std::string Tap(Driver& driver, const Arguments& arguments)
{
    const Vec2 position = PlaceToTap(driver.Target(arguments[0]));
    Touches::Begin(Touches::mouse, position);
    Hold(driver, arguments, 1);
    Lift(driver, position);
    return {};
}

/// Scripts count pixels as a screenshot does, from the top left.
Vec2 Pixel(const Arguments& arguments, size_t index)
{
    return {arguments.Number(index), Screen::Size().y - arguments.Number(index + 1)};
}

std::string Drag(Driver& driver, const Arguments& arguments)
{
    const Vec2 from = Pixel(arguments, 0);
    const Vec2 to = Pixel(arguments, 2);
    const long frames = std::max(std::lround(arguments.Number(4) * Driver::framesPerSecond), 1L);
    Touches::Begin(Touches::mouse, from);
    driver.Frame();
    for (long frame = 1; frame <= frames && driver.IsRunning(); ++frame) {
        Touches::Move(Touches::mouse, Lerp(from, to, static_cast<float>(frame) / frames));
        driver.Frame();
    }
    Lift(driver, to);
    return {};
}

const DriverCommand commands[] = {
    {"key NAME [SECONDS]", 1, 2, Key},
    {"tap TARGET [SECONDS]", 1, 2, Tap},
    {"drag X1 Y1 X2 Y2 SECONDS", 5, 5, Drag},
};

} // namespace
