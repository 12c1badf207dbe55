#pragma once

#include "engine/scene/enums.h"

// What the child can wish for, one thing at a time. `FEED` is cat food.
NAMED_FLAGS(ChildNeed, ACORN = 1, BERRY = 2, MUSHROOM = 4, CHEESE = 8, BREAD = 16, FEED = 32, KILL_SPIDER = 64,
            WATER = 512)
