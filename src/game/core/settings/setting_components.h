#pragma once

#include "engine/scene/math.h"
#include "game/core/settings/settings_manager.h"

class CanvasScaler;

// Each of these stores one value in the settings manager and makes it take effect.

/// The size of the interface.
class UISizeSetting : public Component {
public:
    void ChangeUISize(float size);

private:
    FIELDS(canvasScaler, minResolution, maxResolution)
    OPERATIONS(ChangeUISize)

    void OnCreate() override;

    Ref<CanvasScaler> canvasScaler;
    // The scaler's reference resolution at the sizes 0 and 1.
    Vec2 minResolution{1280, 720};
    Vec2 maxResolution{1280, 720};
};

/// The master volume.
class VolumeSetting : public Component {
public:
    void ChangeVolume(float volume);

private:
    OPERATIONS(ChangeVolume)

    void OnCreate() override;
};

/// How much grass grows where the player is.
class GrassSetting : public Component {
public:
    void ChangeGrass(float grass);

private:
    FIELDS(minDetailDensity, maxDetailDensity)
    OPERATIONS(ChangeGrass)

    void OnCreate() override;

    float minDetailDensity = 0.1f;
    float maxDetailDensity = 0.5f;
};

/// Whether the joystick stays in its corner or appears under the thumb.
class JoystickSetting : public Component {
public:
    Event<> JoystickTypeChangeEvent;

    void ChangeJoystickType(JoystickType type);

private:
    OPERATIONS(ChangeJoystickType)
};

/// The frame-rate limit.
class FpsSetting : public Component {
public:
    void ChangeFPS(float fps);

private:
    FIELDS(minFps, maxFps)
    OPERATIONS(ChangeFPS)

    void OnCreate() override;

    int minFps = 30;
    int maxFps = 60;
};

/// Music on or off.
class MusicSetting : public Component {
public:
    Event<> ChangeMusicVolumeEvent;

    void ChangeMusicVolume(float musicVolume);

private:
    OPERATIONS(ChangeMusicVolume)

    void OnCreate() override;
};

/// Lifts the frame-rate limit to 60, whatever the setting.
class FrameRateUnlock : public Component {
    void OnStart() override;
};
