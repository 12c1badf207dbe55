#pragma once

#include "engine/scene/math.h"

class SceneObject;

/// A component that hears of the touches that begin on its widget or on a widget inside it. Positions are in pixels.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void PointerDown(Vec2 position) = 0;
    virtual void OnDrag(Vec2 /*position*/) {}
    /// Follows every `PointerDown`, even if the widget has been hidden since.
    virtual void PointerUp(Vec2 /*position*/) {}
};

/// Hands touches to widgets.
namespace Pointers {

/// The topmost widget at a pixel that stops or handles touches, or null.
SceneObject* WidgetAt(Vec2 position);
/// The handler that a touch at a pixel would go to, or null.
IPointerHandler* HandlerAt(Vec2 position);

/// For the engine's frame.
void Dispatch();

} // namespace Pointers
