/*
 * Sets the volumes of the music players from the music setting, the danger around the player and,
 * in the forest, phases of melody and silence. The base class listens for setting and aggression
 * changes and passes the start and end of danger to OnAggression, where each side chooses its
 * fade. Melody volumes go through FadeMelody, which applies the setting.
 */
#include "game/ui/audio/music_controllers.h"

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/settings/setting_components.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/audio/music_player.h"

REGISTER_COMPONENT(HouseMusicController, ForestMusicController)

void MusicController::OnStart()
{
    Managers::settings->musicSetting->ChangeMusicVolumeEvent.Subscribe(this, &MusicController::OnMusicSettingChanged);
    OnMusicSettingChanged();
    Managers::player->BindToPlayer(this, &MusicController::OnPlayerSpawned);
}

void MusicController::OnPlayerSpawned(SceneObject& player)
{
    playerAggressor = player.GetComponent<PlayerAgressor>();
    playerAggressor->AggressionChangeEvent.Subscribe(this, [this] { SetAggro(playerAggressor->IsAggro()); });
}

void MusicController::FadeMelody(float volume, float seconds)
{
    // A setting of 0.5 and a volume of 0.8 give 0.4.
    melodyPlayer->SetVolume(Managers::settings->curMusic * volume, seconds);
}

void MusicController::OnMusicSettingChanged()
{
    // A melody in a silent phase or in danger is left alone, so moving the setting cannot bring it
    // back early.
    if (IsMelodyDue() && !isAggro)
        FadeMelody(melodyPlayer->MaxVolume, 0);
}

void MusicController::SetAggro(bool value)
{
    if (value == isAggro)
        return;
    isAggro = value;
    OnAggression(isAggro);
}

void HouseMusicController::OnStart()
{
    MusicController::OnStart();
    FadeMelody(melodyPlayer->MaxVolume, fadeDuration);
}

void HouseMusicController::OnAggression(bool started)
{
    FadeMelody(started ? melodyPlayer->MinVolume : melodyPlayer->MaxVolume, fadeDuration);
}

void ForestMusicController::OnPlayerSpawned(SceneObject& player)
{
    MusicController::OnPlayerSpawned(player);
    player.GetComponent<PlayerTeleporter>()->ChangeLocationEvent.Subscribe(this,
                                                                           &ForestMusicController::OnLocationChanged);
    forestPlayer->SetVolume(1, fadeDuration);
    // Ends the loop of an earlier spawn, as two loops would both advance curCooldown. The volume
    // fades run on the music players and are not touched.
    StopAllRoutines();
    StartRoutine(AlternatePhases());
}

void ForestMusicController::OnAggression(bool started)
{
    // Danger silences the melody, and its end restores it only if the current phase is a melody
    // one.
    if (started)
        FadeMelody(0, fadeDuration);
    else if (melodyIsPlay)
        FadeMelody(melodyPlayer->MaxVolume, fadeDuration);
}

void ForestMusicController::OnLocationChanged(LocationType /*previous*/, LocationType next)
{
    // The ambience bypasses FadeMelody, so the music setting does not scale it.
    forestPlayer->SetVolume(HasAny(next, outsideMask) ? forestPlayer->MaxVolume : 0, fadeDuration);
}

Routine ForestMusicController::AlternatePhases()
{
    while (true) {
        curRandVal = Random::Range(randStartVal, randEndVal);
        curCooldown = 0;
        do {
            co_await Seconds(1);
            // Danger halts the count, so with a positive phase length the phase cannot turn while
            // it lasts. A length of 90.5 ends at the count of 91.
            if (!isAggro)
                ++curCooldown;
        } while (curCooldown < curRandVal);
        melodyIsPlay = !melodyIsPlay;
        FadeMelody(melodyIsPlay ? melodyPlayer->MaxVolume : 0, fadeDuration);
    }
}
