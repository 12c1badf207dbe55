/*
 * Names the skins a mouse can wear, with Simple listed first.
 */
#pragma once

#include "engine/scene/enums.h"

NAMED_ENUM(SkinType, Simple, Laboratory, Decorative, Gold, Ghost, Gray, Home, Knight)
