/*
 * Works out where widgets lie, from the canvas down. `WidgetFrame::Of` climbs to the nearest
 * canvas and then applies `OfChild` at each level on the way back. The methods of `Rect` build on
 * the parent's frame, so they need an object that has a parent.
 */
#include "engine/widgets/rect.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"

REGISTER_COMPONENT(Rect)
static const Shorthand sizeKey("size", "Rect", "size");

namespace {

/// The child's rectangle in its parent's units, before it is turned and scaled.
Box2 Place(const SceneObject& child, const Rect* rect, Box2 parentBox)
{
    // The parent's layout also places children without a `Rect`; only a loose one escapes it.
    const Layout* layout = rect && rect->loose ? nullptr : child.Parent()->GetComponent<Layout>().Get();
    if (layout)
        return layout->SlotOf(child, parentBox).Moved(rect ? rect->at : Vec2(0));
    if (!rect)
        return parentBox;
    const Vec2 size = rect->SizeIn(parentBox.Size());
    // In a parent from (0, 0) to (400, 300), a size of (100, 50) anchored and pivoted at (1, 1)
    // with `at` (-10, -10) has its corner at (290, 240).
    const Vec2 corner = parentBox.At(rect->anchor.share) + rect->at - size * rect->Pivot();
    return {corner, corner + size};
}

} // namespace

std::optional<WidgetFrame> WidgetFrame::Of(const SceneObject& object)
{
    if (const Canvas* canvas = object.GetComponent<Canvas>())
        return canvas->Frame();
    const SceneObject* parent = object.Parent();
    const std::optional<WidgetFrame> outer = parent ? Of(*parent) : std::nullopt;
    return outer ? std::optional(outer->OfChild(object)) : std::nullopt;
}

WidgetFrame WidgetFrame::OfChild(const SceneObject& child) const
{
    const Rect* rect = child.GetComponent<Rect>();
    const Box2 placed = Place(child, rect, box);
    const Vec2 pivot = placed.At(rect ? rect->Pivot() : Vec2(0.5f));
    const Transform& own = child.Local();
    const Affine toParent{Vec2(own.rotation * worldRight) * own.scale.x, Vec2(own.rotation * worldUp) * own.scale.y,
                          pivot + Vec2(own.position)};
    // The box is moved so that the pivot becomes the origin, which makes rotation and scale turn
    // about it.
    return {placed.Moved(-pivot), toScreen * toParent};
}

Vec2 Rect::SizeIn(Vec2 room) const
{
    // In a room of 300, a size of -20 gives 280. The outer `max` stops at 0 when more is taken off
    // than there is.
    return glm::max(Vec2(size.x > 0 ? size.x : room.x + size.x, size.y > 0 ? size.y : room.y + size.y), Vec2(0));
}

WidgetFrame Rect::ParentFrame() const
{
    return WidgetFrame::Of(*Object().Parent()).value_or(WidgetFrame());
}

Box2 Rect::LocalBox() const
{
    return ParentFrame().OfChild(Object()).box;
}

Vec2 Rect::LocalPosition() const
{
    // A default transform replaces the way to the screen, so the origin stays in the parent's
    // units.
    return WidgetFrame{ParentFrame().box, {}}.OfChild(Object()).toScreen.origin;
}

Vec2 Rect::ScreenPosition() const
{
    return ParentFrame().OfChild(Object()).toScreen.origin;
}

void Rect::SetScreenPosition(Vec2 pixels)
{
    SetLocalPosition(ParentFrame().toScreen.Undo(pixels));
}

Vec2 Rect::ToLocal(Vec2 pixels) const
{
    return ParentFrame().OfChild(Object()).toScreen.Undo(pixels);
}
