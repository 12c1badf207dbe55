/*
 * Sets the folder of baked data before the engine starts with its first scene and start-up hook.
 */
#include "game/core/start_up.h"

#include "engine/engine.h"
#include "engine/scene/baked.h"
#include "engine/system/files.h"
#include "game/core/startup/health.h"

void StartGame(Engine& engine)
{
    Baked::SetFolder(Files::ProgramFolder() + "baked");
    engine.Start(Health::sceneName, &Health::Initialize);
}
