#include "game/core/start_up.h"

#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/baked.h"
#include "engine/system/files.h"
#include "game/core/startup/health.h"

void StartGame(Engine& engine)
{
    NavSurface::SetFolder(Files::ProgramFolder() + "navigation");
    Baked::SetFolder(Files::ProgramFolder() + "baked");
    engine.Start(Health::sceneName, &Health::Initialize);
}
