#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

/// How long things take to grow into the world or shrink out of it.
inline constexpr float slowScalingSeconds = 0.5f;

/// Takes an object's uniform scale from what it is to `nextScale`, a little at each physics step. When `goesOn`
/// answers false, it jumps to the end.
Routine ScaleGradually(Ref<SceneObject> object, float nextScale, float seconds, std::function<bool()> goesOn = {});

/// The physics steps that fill some seconds; at least one.
int StepsIn(float seconds);
