#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"

class MusicPlayer;
class PlayerAgressor;

/// What the music of both sides shares: a melody that follows the music setting and gives way to danger.
class MusicController : public Component {
public:
    /// Told of every change in who hunts the mouse; acts only when danger begins or ends.
    void SetAggro(bool value);

protected:
    void OnStart() override;
    virtual void OnPlayerSpawned(SceneObject& player);
    /// Whether the melody should be heard when nothing hunts the mouse.
    virtual bool IsMelodyDue() const { return true; }
    virtual void OnAggression(bool started) = 0;

    /// Fades the melody to a volume, scaled by the music setting.
    void FadeMelody(float volume, float seconds);

    Ref<PlayerAgressor> playerAggressor;
    Ref<MusicPlayer> melodyPlayer;
    float fadeDuration = 3;
    bool isAggro = false;

private:
    FIELDS(melodyPlayer, fadeDuration, isAggro)

    void OnMusicSettingChanged();
};

/// The cottage's melody, which always plays and is only lowered in danger.
class HouseMusicController : public MusicController {
    void OnStart() override;
    void OnAggression(bool started) override;
};

/// The forest's ambience, heard out of doors, and its melody, which comes and goes.
class ForestMusicController : public MusicController {
public:
    void OnLocationChanged(LocationType previous, LocationType next);

private:
    MORE_FIELDS(MusicController, forestPlayer, melodyIsPlay, randStartVal, randEndVal, curCooldown, curRandVal,
                outsideMask)

    void OnPlayerSpawned(SceneObject& player) override;
    bool IsMelodyDue() const override { return melodyIsPlay; }
    void OnAggression(bool started) override;
    Routine AlternatePhases();

    Ref<MusicPlayer> forestPlayer;
    bool melodyIsPlay = false;
    /// The range of a phase's length, in seconds without danger.
    float randStartVal = 60;
    float randEndVal = 120;
    float curCooldown = 0;
    float curRandVal = 0;
    LocationType outsideMask = Locations::outside;
};
