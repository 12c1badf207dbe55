/*
 * Answers a few requests by name, and gives an empty value for any other and after asking to quit.
 */
#include "desktop/services/desktop_host.h"

#include "engine/system/application.h"

Host::Value DesktopHost::Call(std::string_view method, const Value& /*argument*/)
{
    if (method == "getChannel")
        return channel;
    if (method == "getReward" || method == "getAdProj")
        return false;
    if (method == "exit")
        Application::Quit();
    return {};
}
