#pragma once

#include "engine/animation/object_poser.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

/// Plays one clip on its object and the objects below it: a pulsing icon, a flash, a bobbing marker.
class FrameAnimation : public Component {
public:
    void SetClip(Asset<Clip> value) { clip = value; }
    /// Starts from the beginning, unless it is playing already.
    void Play();
    /// Leaves the objects as they are.
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    /// Shows the clip as it is so many seconds in.
    void Sample(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAnimate() override;

    Asset<Clip> clip;
    bool playAutomatically = false;
    /// Plays on while the game is paused.
    bool realTime = false;
    FIELDS(clip, playAutomatically, realTime)
    OPERATIONS(Play, Stop)

    bool isPlaying = false;
    float time = 0;
    ObjectPoser poser;
};
