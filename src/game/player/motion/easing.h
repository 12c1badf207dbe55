#pragma once

#include "engine/scene/clock.h"

#include <cmath>

/// The share of the way to go in this frame, for an easing that goes `share` of it in each sixtieth of a second.
inline float EasedShare(float share)
{
    return share >= 1 ? 1 : 1 - std::pow(1 - share, Time::Delta() * 60);
}
