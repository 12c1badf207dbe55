/*
 * Carries values both ways between sliders and settings: StoredValue reads from Managers::settings
 * when the window opens, and the slider handlers pass the new value to a setting component.
 */
#include "game/ui/settings/slider_panels.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/slider.h"
#include "game/core/managers.h"
#include "game/core/settings/setting_components.h"

REGISTER_COMPONENT(UISizePanel, VolumePanel, GrassPanel, FpsPanel)

void SliderPanel::OnInitializeUI()
{
    // The search includes inactive children, so the slider is found even while its row is hidden.
    // It has to run before WindowChangeState, which uses the slider unchecked.
    slider = GetComponentInChildren<Slider>(Inactive::Include);
}

void SliderPanel::WindowChangeState(bool enabled)
{
    if (enabled)
        slider->SetValue(StoredValue());
}

float UISizePanel::StoredValue() const
{
    return Managers::settings->curUISize;
}

void UISizePanel::OnUIScaleSlider()
{
    sizeSetting->ChangeUISize(slider->Value());
}

float VolumePanel::StoredValue() const
{
    return Managers::settings->curVolume;
}

void VolumePanel::OnVolumeSlider()
{
    volumeSetting->ChangeVolume(slider->Value());
}

float GrassPanel::StoredValue() const
{
    return Managers::settings->curGrass;
}

void GrassPanel::OnGrassSlider()
{
    grassSetting->ChangeGrass(slider->Value());
}

float FpsPanel::StoredValue() const
{
    return Managers::settings->curMaxFps;
}

void FpsPanel::OnFPSSlider()
{
    fpsSetting->ChangeFPS(slider->Value());
}
