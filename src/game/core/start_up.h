#pragma once

class Engine;

/// Loads the game's first scene.
void StartGame(Engine& engine);
