#include "game/core/start_up.h"

#include "engine/engine.h"
#include "game/core/startup/health.h"

void StartGame(Engine& engine)
{
    engine.Start(Health::sceneName, &Health::Initialize);
}
