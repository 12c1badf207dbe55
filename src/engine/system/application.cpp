/*
 * Gives access to the one `Application` and lets handlers veto a close before it quits.
 */
#include "engine/system/application.h"

#include "engine/scene/process_state.h"

Application& Application::Get()
{
    return *ProcessWide<Application>();
}

void Application::Close()
{
    bool keepOpen = false;
    Get().CloseEvent.Raise(keepOpen);
    if (!keepOpen)
        Quit();
}
