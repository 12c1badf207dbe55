#pragma once

#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "engine/sound/sound_clip.h"

class Animator;
class SoundSource;

/// Gives a creature's animations their sounds, through the source on its object, with no help from its rules.
class AnimatorSounds : public Component {
    /// Heard again and again while a boolean of the animator is true.
    struct Repeated {
        Asset<SoundClip> clip;
        float every = 0.25f;
        float wait = 0;
        FIELDS(clip, every)
    };
    FIELDS(animator, footstep, triggers, during, after)

    void OnStart() override;
    void OnFrame() override;
    void OnTrigger(std::string_view name);
    void PlayVaried(const Asset<SoundClip>& clip);

    Asset<SoundClip> footstep;
    std::map<std::string, Asset<SoundClip>> triggers;
    std::map<std::string, Repeated> during;
    /// Heard when a boolean turns false, as on landing.
    std::map<std::string, Asset<SoundClip>> after;

    std::map<std::string, bool> wasTrue;
    Ref<Animator> animator;
    Ref<SoundSource> source;
    /// Its own, so that sounds take nothing from the chances of the rules.
    RandomSource variety;
};
