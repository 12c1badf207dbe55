#include "game/ui/map/edge_marker.h"

#include "engine/graphics/camera.h"
#include "engine/system/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "game/player/needs/need_timer.h"

void EdgeMarker::OnInitializeUI()
{
    img = GetComponent<Image>();
    restingPivot = GetComponent<Rect>()->Pivot();
    Hide();
    PlayerBoundUI::OnInitializeUI();
}

void EdgeMarker::PointAt(Vec3 target)
{
    const Camera* camera = Camera::Main();
    if (!camera || Angle(playerGO->Forward(), target - playerGO->Position()) >= 90)
        return Hide();
    // The camera circles an idle mouse, and what is behind the camera would be marked on the wrong side.
    const Vec3 point = camera->WorldToScreen(target);
    img->SetEnabled(point.z > 0);
    if (point.z > 0)
        PlaceAt(glm::clamp(Vec2(point), Vec2(0), Screen::Size()));
}

void EdgeMarker::Hide()
{
    img->SetEnabled(false);
}

bool EdgeMarker::IsSearchDue()
{
    return IsTickDue(recalcCooldown, recalcInterval);
}

void EdgeMarker::PlaceAt(Vec2 pixel)
{
    // Near an edge the pivot gives way, so that the whole image stays on the screen.
    Rect& rect = *GetComponent<Rect>();
    const Vec2 size = rect.size * WidgetFrame::Of(Object()).value().toScreen.Scale();
    rect.pivot = Anchor{glm::clamp(restingPivot, 1.0f - (Screen::Size() - pixel) / size, pixel / size)};

    // It ducks straight down, so that it still shows the way.
    Box2 covered = Box2{Vec2(0), size}.Moved(pixel - rect.Pivot() * size);
    for (const Ref<SceneObject>& panel : keepBelow) {
        const Box2 cover = panel->IsActive() ? WidgetFrame::Of(*panel).value().ScreenBox() : Box2{};
        if (cover.Overlaps(covered))
            covered = covered.Moved({0, cover.min.y - covered.max.y});
    }
    rect.SetScreenPosition(covered.At(rect.Pivot()));
}
