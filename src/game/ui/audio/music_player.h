#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_clip.h"

class SoundSource;

/// Plays a list of clips round and round, silently until it is given a volume.
class MusicPlayer : public Component {
public:
    /// Fades to the volume, or with a duration of 0 sets it at once. Either ends an older fade.
    void SetVolume(float need_volume, float need_duration);

    float MaxVolume = 1;
    float MinVolume = 0;

private:
    FIELDS(AudioClips, Audio, IsPitchChange, MinPitch, MaxPitch, MaxVolume, MinVolume, volumeSettingIndex, curClipIndex)

    void OnRead(const Node& data) override;
    void OnStart() override;
    void OnFrame() override;
    Routine SetVolumeFade(float need_volume, float need_duration, int cur_index);

    std::vector<Asset<SoundClip>> AudioClips;
    Ref<SoundSource> Audio;
    bool IsPitchChange = false;
    float MinPitch = 0.8f;
    float MaxPitch = 1;
    /// The number of the newest volume request: only its fade goes on.
    int volumeSettingIndex = 0;
    int curClipIndex = 0;
};
