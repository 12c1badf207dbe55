#include "game/core/settings/setting_components.h"

#include "engine/scene/reflection.h"
#include "engine/system/application.h"
#include "game/core/managers.h"

REGISTER_COMPONENT(JoystickSetting, FpsSetting, MusicSetting, FrameRateUnlock)

void JoystickSetting::ChangeJoystickType(JoystickType type)
{
    Managers::settings->curJoystickType = type;
    JoystickTypeChangeEvent.Raise();
}

void FpsSetting::OnCreate()
{
    Managers::settings->WhenLoaded(this, [this] { ChangeFPS(Managers::settings->curMaxFps); });
}

void FpsSetting::ChangeFPS(float fps)
{
    Managers::settings->curMaxFps = fps;
    Application::Get().targetFrameRate = static_cast<int>(Lerp(static_cast<float>(minFps), static_cast<float>(maxFps), fps));
}

void MusicSetting::OnCreate()
{
    Managers::settings->WhenLoaded(this, [this] { ChangeMusicVolume(Managers::settings->curMusic); });
}

void MusicSetting::ChangeMusicVolume(float musicVolume)
{
    Managers::settings->curMusic = musicVolume;
    ChangeMusicVolumeEvent.Raise();
}

void FrameRateUnlock::OnStart()
{
    Application::Get().targetFrameRate = 60;
}
