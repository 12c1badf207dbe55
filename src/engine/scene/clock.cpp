/*
 * Keeps game time and real time in one process-wide state that moves once per frame.
 * `AdvanceFrame` comes first and banks the frame's game time; `EnterNextStep` is then called until
 * it answers false, paying that time out in fixed steps. `Delta` depends on which of the two
 * phases is running.
 */
#include "engine/scene/clock.h"

#include "engine/scene/process_state.h"

#include <algorithm>

namespace {

/// After a hitch the game slows down rather than leaps.
constexpr float longestFrame = 0.1f;

struct Clock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    bool isInStep = false;
    std::int64_t frameCount = 0;
    std::int64_t bootAtStart = 0;
    std::int64_t calendarAtStart = 0;
};

ProcessWide<Clock> state;

} // namespace

namespace Time {

float Delta()
{
    return state->isInStep ? stepLength : state->delta;
}

float RealDelta()
{
    return state->realDelta;
}

double Now()
{
    return state->now;
}

double RealNow()
{
    return state->realNow;
}

std::int64_t FrameCount()
{
    return state->frameCount;
}

float Scale()
{
    return state->scale;
}

void SetScale(float scale)
{
    state->scale = std::max(scale, 0.0f);
}

std::int64_t MillisecondsSinceBoot()
{
    return state->bootAtStart + static_cast<std::int64_t>(state->realNow * 1000);
}

std::int64_t Calendar()
{
    return state->calendarAtStart + static_cast<std::int64_t>(state->realNow);
}

void Begin(std::int64_t millisecondsSinceBoot, std::int64_t calendar)
{
    state->bootAtStart = millisecondsSinceBoot;
    state->calendarAtStart = calendar;
}

void AdvanceFrame(float realSeconds)
{
    Clock& time = *state;
    ++time.frameCount;
    time.realDelta = realSeconds;
    time.realNow += realSeconds;
    // The cap comes before the scale: a 0.25 s hitch at scale 0.5 gives 0.1 * 0.5 = 0.05 game
    // seconds, while `realDelta` stays 0.25.
    time.delta = std::min(realSeconds, longestFrame) * time.scale;
    time.now += time.delta;
    time.unstepped += time.delta;
}

bool EnterNextStep()
{
    // What is left over waits for later frames: 0.05 banked seconds give two steps of 0.02 and
    // keep about 0.01.
    state->isInStep = state->unstepped >= stepLength;
    if (state->isInStep)
        state->unstepped -= stepLength;
    return state->isInStep;
}

} // namespace Time
