/*
 * Gives each kind its own bit, so one value can also hold several kinds.
 */
#pragma once

#include "engine/scene/enums.h"

NAMED_FLAGS(AIType, None = 0, Squirrel = 1, Mouse = 2, Spider = 4, Rat = 8, Badger = 16, Snake = 32, Cat = 64)
