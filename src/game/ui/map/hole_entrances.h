#pragma once

#include "engine/scene/ref.h"

#include <vector>

class Teleport;

/// The scene's ways into its burrow, those that are not dug yet included.
std::vector<Ref<Teleport>> FindHoleEntrances();
