/*
 * Declares a base that finds its slider and fills it on opening, and four panels that each tie it
 * to one setting. A panel supplies StoredValue for reading and a handler for writing, and both
 * have to use the same scale, as the value passes through unconverted.
 */
#pragma once

#include "game/ui/windows/window.h"

class FpsSetting;
class GrassSetting;
class Slider;
class UISizeSetting;
class VolumeSetting;

/// A row of the settings window whose slider shows the stored value whenever the window opens.
class SliderPanel : public Component, public IInitializableUI, public IWindowChild {
public:
    void OnInitializeUI() override;
    void WindowChangeState(bool enabled) override;

protected:
    virtual float StoredValue() const = 0;

    // Found among the children in OnInitializeUI, which is why the derived panels do not list it
    // in their fields.
    Ref<Slider> slider;
};

class UISizePanel : public SliderPanel {
    float StoredValue() const override;
    void OnUIScaleSlider();

    Ref<UISizeSetting> sizeSetting;
    FIELDS(sizeSetting)
    OPERATIONS(OnUIScaleSlider)
};

class VolumePanel : public SliderPanel {
    float StoredValue() const override;
    void OnVolumeSlider();

    Ref<VolumeSetting> volumeSetting;
    FIELDS(volumeSetting)
    OPERATIONS(OnVolumeSlider)
};

class GrassPanel : public SliderPanel {
    float StoredValue() const override;
    void OnGrassSlider();

    Ref<GrassSetting> grassSetting;
    FIELDS(grassSetting)
    OPERATIONS(OnGrassSlider)
};

class FpsPanel : public SliderPanel {
    float StoredValue() const override;
    void OnFPSSlider();

    Ref<FpsSetting> fpsSetting;
    FIELDS(fpsSetting)
    OPERATIONS(OnFPSSlider)
};
