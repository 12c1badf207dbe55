#include "engine/system/application.h"

#include "engine/scene/process_state.h"

Application& Application::Get()
{
    return *ProcessWide<Application>();
}
