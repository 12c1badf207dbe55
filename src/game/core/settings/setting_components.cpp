/*
 * Turns the saved settings into their effects. Interface size, volume, frame rate and music wait
 * for the settings to load and then pass the saved value to their own change method, so a start
 * and a later change take the same path. Each change method stores its value before applying it or
 * raising its event, so listeners can read it from the manager.
 */
#include "game/core/settings/setting_components.h"

#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/reflection.h"
#include "engine/sound/listener.h"
#include "engine/system/application.h"
#include "engine/widgets/canvas.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

REGISTER_COMPONENT(UISizeSetting, VolumeSetting, GrassSetting, JoystickSetting, FpsSetting, MusicSetting,
                   FrameRateUnlock)

void UISizeSetting::OnCreate()
{
    Managers::settings->WhenLoaded(this, [this] { ChangeUISize(Managers::settings->curUISize); });
}

void UISizeSetting::ChangeUISize(float size)
{
    Managers::settings->curUISize = size;
    canvasScaler->referenceResolution = Lerp(minResolution, maxResolution, size);
}

void VolumeSetting::OnCreate()
{
    Managers::settings->WhenLoaded(this, [this] { ChangeVolume(Managers::settings->curVolume); });
}

void VolumeSetting::ChangeVolume(float volume)
{
    Managers::settings->curVolume = volume;
    Listener::SetVolume(volume);
}

void GrassSetting::OnCreate()
{
    // This waits for the player, not just for the settings, because the density is set on the
    // terrain active at that moment.
    Managers::player->BindToPlayer(this, [this] { ChangeGrass(Managers::settings->curGrass); });
}

void GrassSetting::ChangeGrass(float grass)
{
    constexpr float leastGrass = 0.1f;
    Managers::settings->curGrass = grass;
    // Below 0.1 the grass is gone altogether; from there on it is scaled, so with the default
    // densities 0.2 gives 0.1 + 0.4 * 0.2 = 0.18.
    if (Terrain* terrain = Terrain::Active())
        terrain->SetDetailDensity(grass < leastGrass ? 0 : Lerp(minDetailDensity, maxDetailDensity, grass));
}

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
    // With the default limits 0.5 gives 45; the cast drops any fraction.
    Application::Get().targetFrameRate =
        static_cast<int>(Lerp(static_cast<float>(minFps), static_cast<float>(maxFps), fps));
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
