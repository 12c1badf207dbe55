#pragma once

#include "engine/scene/math.h"

/// Smooth chance over a plane, from -1 to 1, whose bumps are about one unit across.
float PlaneNoise(Vec2 point, int seed = 0);
/// The same with two finer layers on top, as land and clouds have.
float LayeredNoise(Vec2 point, int seed = 0);

/// Eases from 0 at `from` to 1 at `to`, whichever of the two is larger.
inline float Ramp(float from, float to, float value)
{
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}
