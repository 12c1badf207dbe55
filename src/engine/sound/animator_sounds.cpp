/*
 * Plays an animator's sounds through the source on the same object. Triggers and footfalls arrive
 * as events subscribed to in OnStart, while booleans are polled in OnFrame.
 */
#include "engine/sound/animator_sounds.h"

#include "engine/animation/animator.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"

REGISTER_COMPONENT(AnimatorSounds)

void AnimatorSounds::OnStart()
{
    source = GetComponent<SoundSource>();
    if (!animator)
        animator = GetComponentInChildren<Animator>(Inactive::Include);
    animator->TriggerEvent.Subscribe(this, &AnimatorSounds::OnTrigger);
    animator->FootfallEvent.Subscribe(this, [this] { PlayVaried(footstep); });
}

void AnimatorSounds::OnFrame()
{
    for (const auto& [parameter, clip] : after) {
        const bool isTrue = animator->GetBool(parameter);
        // The exchange stores the new value and gives the last one, so the clip plays once, on the
        // change from true to false. An unknown parameter starts as false and stays silent.
        if (std::exchange(wasTrue[parameter], isTrue) && !isTrue)
            PlayVaried(clip);
    }
    for (auto& [parameter, sound] : during) {
        if (!animator->GetBool(parameter)) {
            // With no wait left over, the next time the boolean turns true it is heard at once,
            // not after `every` seconds.
            sound.wait = 0;
            continue;
        }
        sound.wait -= Time::Delta();
        if (sound.wait < 0) {
            sound.wait = sound.every;
            PlayVaried(sound.clip);
        }
    }
}

void AnimatorSounds::OnTrigger(std::string_view name)
{
    if (const auto sound = triggers.find(std::string(name)); sound != triggers.end())
        PlayVaried(sound->second);
}

void AnimatorSounds::PlayVaried(const Asset<SoundClip>& clip)
{
    source->PlayOneShot(clip, 1, variety.Range(0.92f, 1.08f));
}
