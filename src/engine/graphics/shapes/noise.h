#pragma once

#include "engine/scene/math.h"

/// Smooth chance from -1 to 1, with one bump or so to each unit of space.
float SpaceNoise(Vec3 point, int seed);
