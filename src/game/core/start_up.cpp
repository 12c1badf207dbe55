#include "game/core/start_up.h"

#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"
#include "engine/system/files.h"
#include "game/core/startup/health.h"

void StartGame(Engine& engine)
{
    NavSurface::SetFolder(Files::ProgramFolder() + "navigation");
    engine.Start(Health::sceneName, &Health::Initialize);
}
