/*
 * Turns a finger's coming down and lifting into actions, with `isPressed` linking the two.
 */
#include "engine/widgets/button.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(Button)
static const Shorthand clickKey("click", "Button", "click");

void Button::PointerDown(Vec2 /*position*/)
{
    isPressed = interactable;
    if (isPressed)
        press.Run();
}

void Button::PointerUp(Vec2 position)
{
    // A press that was refused, because the button was not interactable, has no release either.
    if (!std::exchange(isPressed, false))
        return;
    release.Run();
    // Asked after `release` has run, which may have changed `interactable`.
    if (interactable && Pointers::HandlerAt(position) == this) {
        click.Run();
        ClickEvent.Raise();
    }
}
