#pragma once

// What animals and the family's followers do alike with their navigation agents.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Animator;
class NavAgent;

inline constexpr float linkJumpHeight = 2;

/// Sets the agent's speed, and an acceleration that reaches it in half a second.
void SetPace(NavAgent& agent, float speed);

/// Carries the agent to the end of the link it is on, `height` above the straight line at the middle. The caller
/// then completes the link.
Routine TraverseNavLinkParabola(Ref<NavAgent> agent, float height, float duration);

/// Brakes hard and ends when the agent stands still; at once when the agent or the animator is switched off.
Routine ResetMove(Ref<NavAgent> agent, Ref<Animator> animator);
