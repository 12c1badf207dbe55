#pragma once

#include "engine/scene/clock.h"

/// Runs a need's timer for one frame. It ticks at most once a frame and restarts at 0, dropping the remainder.
inline bool IsTickDue(float& cooldown, float interval)
{
    if (cooldown < interval) {
        cooldown += Time::Delta();
        return false;
    }
    cooldown = 0;
    return true;
}
