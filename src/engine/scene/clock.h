#pragma once

#include <cstdint>

/// The game's clock. It moves only when the engine is given a frame, so the same frames give the same game.
namespace Time {

inline constexpr float stepLength = 0.02f;

/// Game seconds since the last frame; inside a physics step, the step's length.
float Delta();
float RealDelta();
/// Game seconds since the start.
double Now();
/// Real seconds since the start, whatever the scale.
double RealNow();
std::int64_t FrameCount();

float Scale();
/// At 0 frames go on, but game time and physics steps do not.
void SetScale(float scale);

/// Real time since the device was switched on.
std::int64_t MillisecondsSinceBoot();
/// Seconds since 1970.
std::int64_t Calendar();

// For the engine's frame.
void Begin(std::int64_t millisecondsSinceBoot, std::int64_t calendar);
void AdvanceFrame(float realSeconds);
/// Enters the next physics step that is due, or returns to frame time and answers false.
bool EnterNextStep();

} // namespace Time
