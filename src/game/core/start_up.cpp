#include "game/core/start_up.h"

#include "engine/engine.h"

void StartGame(Engine& engine)
{
    engine.Start("health");
}
