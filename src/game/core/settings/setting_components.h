#pragma once

#include "engine/scene/math.h"
#include "game/core/settings/settings_manager.h"

// Each of these stores one value in the settings manager and makes it take effect.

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
