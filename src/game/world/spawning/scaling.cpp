/*
 * Changes an object's scale over time, computing each value from the starting scale so that
 * rounding errors do not add up.
 */
#include "game/world/spawning/scaling.h"

#include "engine/scene/clock.h"

#include <cmath>

Routine ScaleGradually(Ref<SceneObject> object, float nextScale, float seconds, std::function<bool()> goesOn)
{
    const float startScale = object->LocalScale().x;
    const int steps = StepsIn(seconds);
    for (int step = 0; step < steps && (!goesOn || goesOn()); ++step) {
        // From 0 to 1 in 4 steps, the loop sets 0, 0.25, 0.5 and 0.75, and the line after it sets
        // 1.
        object->SetLocalScale(Lerp(startScale, nextScale, static_cast<float>(step) / static_cast<float>(steps)));
        co_await NextStep();
    }
    object->SetLocalScale(nextScale);
}

int StepsIn(float seconds)
{
    return std::max(1, static_cast<int>(std::lround(seconds / Time::stepLength)));
}
