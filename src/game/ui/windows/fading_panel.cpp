/*
 * Shows or hides a panel by setting the alpha of the graphics below its main object. Both
 * visibility setters go through TryPrepare, which collects those graphics and activates the
 * object. The slow one then runs Fade as a routine on one of the object's components, and
 * IsVisible changes when the fade has finished.
 */
#include "game/ui/windows/fading_panel.h"

#include "engine/system/log.h"
#include "engine/widgets/graphic.h"

namespace Oskren {

bool UI_Panel::IsEnable() const
{
    return HasMainObject() && MainObject->IsActiveSelf();
}

void UI_Panel::SetEnable(bool value)
{
    if (HasMainObject())
        MainObject->SetActive(value);
}

void UI_Panel::SetVisibleInstant(bool state)
{
    if (!TryPrepare())
        return;
    SetAlpha(state ? 1 : 0);
    IsVisible = state;
}

void UI_Panel::SetVisibleSlowly(bool state, float time, std::function<void()> endAction)
{
    if (IsVisible == state) {
        if (endAction)
            endAction();
        return;
    }
    if (!TryPrepare())
        return;
    // A routine needs a component to run on, so the object's first one is borrowed, or a plain one
    // is added if it has none.
    _behScript = MainObject->Components().empty() ? &MainObject->AddComponent<Component>()
                                                  : MainObject->Components().front().get();
    // TryPrepare has activated the object itself, but an inactive parent can still keep it from
    // being active.
    if (!MainObject->IsActive())
        return Log::Error("UI_Panel error: Exception (_behScript.gameObject.activeInHierarchy)");
    slowlyCor.Stop();
    slowlyCor = _behScript->StartRoutine(Fade(state, time, std::move(endAction)));
}

void UI_Panel::BreakAllActions()
{
    if (!_behScript)
        return Log::Error("UI_Panel error: nullPointerException (behScript)");
    _behScript->StopAllRoutines();
}

bool UI_Panel::HasMainObject() const
{
    if (!MainObject)
        Log::Error("UI_Panel error: nullPointerException (MainObject)");
    return MainObject != nullptr;
}

bool UI_Panel::TryPrepare()
{
    if (!HasMainObject())
        return false;
    // Collected once and kept, so graphics added later do not fade with the rest; an empty result
    // is searched for again next time.
    if (_renderers.empty())
        _renderers = MainObject->GetComponentsInChildren<Graphic>(Inactive::Include);
    if (_renderers.empty()) {
        Log::Error("UI_Panel error: nullPointerException (_renderers)");
        return false;
    }
    // Also done before hiding, so a hidden panel stays active with an alpha of 0.
    MainObject->SetActive(true);
    return true;
}

void UI_Panel::SetAlpha(float alpha)
{
    for (Graphic* renderer : _renderers)
        if (renderer)
            renderer->alpha = Clamp01(alpha);
}

Routine UI_Panel::Fade(bool state, float time, std::function<void()> endAction)
{
    // With a step of 0.02 seconds, a time of 0.5 gives 25 steps of 0.04. The loop makes 26 passes,
    // and SetAlpha clamps the excess.
    const float steps = time / Time::stepLength;
    const float increment = (state ? 1 : -1) / steps;
    float alpha = state ? 0 : 1;
    SetAlpha(alpha);
    for (int step = 0; step <= static_cast<int>(steps); ++step) {
        alpha += increment;
        SetAlpha(alpha);
        co_await NextStep();
    }
    SetAlpha(state ? 1 : 0);
    // Set before the end action, so an action that starts the opposite fade finds the new state.
    IsVisible = state;
    if (endAction)
        endAction();
}

} // namespace Oskren
