#pragma once

#include "engine/scene/node.h"

// A blueprint is an object's description with nothing left to look up: templates are laid under it, and shorthands,
// parameters and copies are spelled out. See docs/content.md.

Node ObjectBlueprint(const Node& description);

/// A map of the scene's top-level objects.
Node SceneBlueprint(const std::string& sceneName);
