#pragma once

#include "engine/scene/math.h"

/// Smooth chance over a plane, from -1 to 1, whose bumps are about one unit across.
float PlaneNoise(Vec2 point, int seed = 0);
/// The same with two finer layers on top, as land and clouds have.
float LayeredNoise(Vec2 point, int seed = 0);
/// Smooth chance from -1 to 1, with one bump or so to each unit of space.
float SpaceNoise(Vec3 point, int seed);
