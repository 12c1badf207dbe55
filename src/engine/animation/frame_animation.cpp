/*
 * Moves one clip's time on each frame and hands the poser a single sample at full weight.
 */
#include "engine/animation/frame_animation.h"

#include "engine/scene/reflection.h"

#include <cmath>

REGISTER_COMPONENT(FrameAnimation)

void FrameAnimation::Play()
{
    if (!isPlaying)
        time = 0;
    isPlaying = true;
}

void FrameAnimation::Sample(float seconds)
{
    const ClipSample sample{&*clip, seconds / clip->Length(), 1};
    poser.Pose(Object(), {&sample, 1});
}

void FrameAnimation::OnEnable()
{
    if (playAutomatically)
        Play();
}

void FrameAnimation::OnAnimate()
{
    if (!isPlaying)
        return;
    time += realTime ? Time::RealDelta() : Time::Delta();
    if (clip->Loops())
        time = std::fmod(time, clip->Length());
    Sample(time);
    // Tested after Sample, so a clip that doesn't loop shows its last pose before it stops; a
    // loop's time stays below its length.
    isPlaying = time < clip->Length();
}
