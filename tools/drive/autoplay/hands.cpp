/*
 * Turns the name of a button into touches on the screen. The public Tap and TapAny look through
 * the cached list for live buttons that match, and the private Tap touches the first of them that
 * Reach finds on the screen and uncovered. A tap lets two frames pass, so the state of the game
 * may have changed when it returns.
 */
#include "drive/autoplay/hands.h"

#include "drive/driver.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/system/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"

#include <algorithm>

namespace Autoplay {

namespace {

constexpr int rightThumb = 2;

bool IsCalled(const SceneObject& button, std::string_view name)
{
    return button.Name() == name || ComponentNamed(button, name) || ComponentNamed(*button.Parent(), name);
}

} // namespace

void Hands::LetGo()
{
    // The extra frame lets the game see the thumb lifted; it is left out when there was nothing to
    // lift.
    if (leftThumb.Lift())
        driver.Frame();
}

const std::vector<Ref<Button>>& Hands::Buttons()
{
    // References to destroyed buttons turn null, for instance after a change of scene, and a
    // single one causes a new search. Inactive buttons are listed as well, so that they are known
    // when they appear; the callers check whether a button is live.
    if (buttons.empty() || !std::ranges::all_of(buttons, &Ref<Button>::Get))
        buttons = Scenes::FindComponents<Button>(Inactive::Include);
    return buttons;
}

bool Hands::Tap(std::string_view name)
{
    // The tap comes last in the chain because it acts on the game. If it fails on a covered
    // button, the search goes on to the next of the same name.
    return std::ranges::any_of(Buttons(), [&](const Button* button) {
        return button->IsLive() && IsCalled(button->Object(), name) && Tap(*button);
    });
}

bool Hands::TapAny(std::string_view word)
{
    return std::ranges::any_of(Buttons(), [&](const Button* button) {
        return button->IsLive() && button->Object().Name().find(word) != std::string::npos && Tap(*button);
    });
}

bool Hands::IsGrey(std::string_view name)
{
    return std::ranges::any_of(Buttons(), [&](const Button* button) {
        return button->IsLive() && IsCalled(button->Object(), name) && !button->interactable && Reach(*button);
    });
}

std::optional<Vec2> Hands::Reach(const Button& button)
{
    const std::optional<WidgetFrame> frame = WidgetFrame::Of(button.Object());
    if (!frame)
        return std::nullopt;
    const Vec2 middle = frame->toScreen * frame->box.Center();
    // Being on the screen is not enough: the touch at the middle must go to this very button, not
    // to a window that lies over it.
    if (!Box2{Vec2(0), Screen::Size()}.Contains(middle) || Pointers::HandlerAt(middle) != &button)
        return std::nullopt;
    return middle;
}

bool Hands::Tap(const Button& button)
{
    const std::optional<Vec2> middle = button.interactable ? Reach(button) : std::nullopt;
    if (!middle)
        return false;
    // Press and release each get a frame of their own. Without the frame between them the game
    // would not get to see the finger down.
    Touches::Begin(rightThumb, *middle);
    driver.Frame();
    Touches::End(rightThumb, *middle);
    driver.Frame();
    return true;
}

} // namespace Autoplay
