/*
 * Finds the widget under each new touch and keeps sending that touch to the same handler until it
 * ends. `Dispatch` sends a beginning touch to `Begin`, which searches the canvases through
 * `HandlerAt` and records the handler in `grips`. Later phases go to `Follow`, which reads only
 * that record, so a drag goes on when the finger leaves the widget.
 */
#include "engine/widgets/pointers.h"

#include "engine/scene/process_state.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"

#include <algorithm>
#include <map>

namespace {

/// The handler of each touch, by the touch's id.
struct Grips : std::map<int, Ref<IPointerHandler>> {};
ProcessWide<Grips> grips;

bool TakesTouches(const SceneObject& object)
{
    // A graphic can stop a touch without handling it, which shields what lies behind.
    return object.GetComponent<IPointerHandler>()
        || std::ranges::any_of(object.GetComponents<Graphic>(),
                               [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->StopsTouches(); });
}

SceneObject* Hit(SceneObject& object, const WidgetFrame& frame, Vec2 position)
{
    // A widget scaled to nothing has no way back from pixels to its own units.
    if (frame.toScreen.Determinant() == 0)
        return nullptr;
    std::vector<SceneObject*> frontFirst = object.Children();
    std::ranges::reverse(frontFirst);
    // Children are tried before their parent's box is tested, so they can be hit where they stick
    // out of it. Those with a canvas of their own are left to `WidgetAt`.
    for (SceneObject* child : frontFirst)
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>())
            if (SceneObject* hit = Hit(*child, frame.OfChild(*child), position))
                return hit;
    return frame.box.Contains(frame.toScreen.Undo(position)) && TakesTouches(object) ? &object : nullptr;
}

/// A widget follows one finger at a time.
void Begin(Touch& touch)
{
    touch.beganOnWidget = Pointers::WidgetAt(touch.position) != nullptr;
    IPointerHandler* handler = Pointers::HandlerAt(touch.position);
    // A second finger on a held handler gets no grip, so `Follow` ignores it until it lifts.
    if (!handler || std::ranges::any_of(*grips, [&](const auto& grip) { return grip.second.Get() == handler; }))
        return;
    (*grips)[touch.id] = handler;
    handler->PointerDown(touch.position);
}

void Follow(const Touch& touch)
{
    const auto grip = grips->find(touch.id);
    if (grip == grips->end())
        return;
    // A copy, because erasing the grip destroys the entry it came from.
    const Ref<IPointerHandler> handler = grip->second;
    const bool isLetGo = touch.phase == TouchPhase::Ended || !handler || !handler.As<Component>()->IsLive();
    if (isLetGo)
        grips->erase(grip);
    if (!handler)
        return;
    // A handler that still exists but is no longer live gets no drag, only its `PointerUp`.
    if (touch.delta != Vec2(0) && handler.As<Component>()->IsLive())
        handler->OnDrag(touch.position);
    if (isLetGo)
        handler->PointerUp(touch.position);
}

} // namespace

SceneObject* Pointers::WidgetAt(Vec2 position)
{
    std::vector<Canvas*> frontFirst = Canvas::All();
    std::ranges::reverse(frontFirst);
    for (const Canvas* canvas : frontFirst)
        if (const std::optional<WidgetFrame> frame = canvas->Frame())
            if (SceneObject* hit = Hit(canvas->Object(), *frame, position))
                return hit;
    return nullptr;
}

IPointerHandler* Pointers::HandlerAt(Vec2 position)
{
    const SceneObject* widget = WidgetAt(position);
    // The handler may sit on an ancestor, as when a label inside a button is hit. If the topmost
    // widget has none above it, the touch is not offered to widgets behind.
    const Ref<IPointerHandler> handler = widget ? widget->GetComponentInParent<IPointerHandler>() : nullptr;
    return handler && handler.As<Component>()->IsLive() ? handler.Get() : nullptr;
}

void Pointers::Dispatch()
{
    for (Touch& touch : Touches::All())
        Guarded([&] { touch.phase == TouchPhase::Began ? Begin(touch) : Follow(touch); });
}
