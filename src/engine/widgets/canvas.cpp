/*
 * Paints each canvas as a tree, from the root down. The canvas supplies the first frame, a box
 * with its transform to the screen, and every object derives its children's frames from its own.
 * Frame and shading are passed by value, so what a button changes reaches everything on it but not
 * its siblings.
 */
#include "engine/widgets/canvas.h"

#include "engine/graphics/live_list.h"
#include "engine/scene/reflection.h"
#include "engine/system/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painting/painter.h"
#include "engine/widgets/theme.h"

#include <algorithm>

REGISTER_COMPONENT(CanvasScaler)

namespace {

/// Gives a button, and all that is on it, its pressed or disabled look.
void ShowState(const Button& button, WidgetFrame& frame, DrawList::Shading& shading)
{
    const Theme& theme = Theme::Get();
    if (!button.interactable) {
        shading.opacity *= theme.disabledOpacity;
        shading.saturation *= theme.disabledSaturation;
    } else if (button.IsPressed()) {
        const float scale = theme.pressedScale;
        // Scales about the box's centre c, as a point p goes to p * s + c * (1 - s). With s = 0.9
        // and c = (100, 50) the shift is (10, 5), and c stays where it is.
        frame.toScreen = frame.toScreen * Affine{{scale, 0}, {0, scale}, frame.box.Center() * (1 - scale)};
        shading.brightness *= theme.pressedBrightness;
    }
}

void PaintTree(const SceneObject& object, WidgetFrame frame, DrawList::Shading shading, Painter& painter)
{
    // A frame squashed to a line or a point shows nothing, and neither can anything below it.
    if (frame.toScreen.Determinant() == 0)
        return;
    // Comes before the graphics and the children, since both take the changed frame and shading.
    if (const Button* button = object.GetComponent<Button>())
        ShowState(*button, frame, shading);

    std::vector<Ref<Graphic>> graphics = object.GetComponents<Graphic>();
    // Backgrounds are painted first. The partition is stable, so that otherwise the components
    // keep their order.
    std::stable_partition(graphics.begin(), graphics.end(), std::mem_fn(&Graphic::IsBackground));
    for (const Graphic* graphic : graphics) {
        // Skips this graphic alone; the object's children are still drawn.
        if (!graphic->IsEnabled() || graphic->alpha <= 0)
            continue;
        painter.list.toScreen = frame.toScreen;
        painter.list.shading = shading;
        // Set on the painter's copy, so a graphic's alpha does not fade the children.
        painter.list.shading.opacity *= Clamp01(graphic->alpha);
        graphic->Paint(painter, frame.box);
    }
    // A canvas further down has a frame of its own, so the walk stops there.
    for (const SceneObject* child : object.Children())
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>())
            PaintTree(*child, frame.OfChild(*child), shading, painter);
}

} // namespace

std::vector<Canvas*> Canvas::All()
{
    std::vector<Canvas*> canvases = LiveList<Canvas>::All();
    // The greatest depth comes first, to be painted over. A `CanvasScaler` of order 0 has depth -1
    // and one of order 1 has -2, so the latter comes later and lies on top.
    std::ranges::stable_sort(canvases, std::greater(), &Canvas::Depth);
    return canvases;
}

void Canvas::Paint(Painter& painter) const
{
    if (const std::optional<WidgetFrame> frame = Frame()) {
        painter.sharpness = Sharpness(*frame);
        PaintTree(Object(), *frame, {}, painter);
    }
}

void Canvas::OnEnable()
{
    LiveList<Canvas>::Add(this);
}

void Canvas::OnDisable()
{
    LiveList<Canvas>::Remove(this);
}

std::optional<WidgetFrame> CanvasScaler::Frame() const
{
    // The smaller ratio makes both reference lengths fit. A screen of 2560 x 1080 has ratios 2 and
    // 1.5 to 1280 x 720; at 1.5 the box is about 1707 x 720 units, centred on the origin. The
    // maximum avoids division by zero.
    const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, Vec2(1));
    const float scale = std::min(ratio.x, ratio.y);
    return WidgetFrame{Box2::Around(Vec2(0), Screen::Size() / scale), {{scale, 0}, {0, scale}, Screen::Size() / 2.0f}};
}
