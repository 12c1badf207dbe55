/*
 * Holds the one service in use, which is the refusing base until another is installed.
 */
#include "engine/system/social.h"

#include "engine/scene/process_state.h"

namespace {

struct Installed {
    std::unique_ptr<Social> service = std::make_unique<Social>();
};

ProcessWide<Installed> installed;

} // namespace

Social& Social::Get()
{
    return *installed->service;
}

void Social::Install(std::unique_ptr<Social> service)
{
    // Destroys the service before it, so references from an earlier `Get` end here. `Get`
    // dereferences the new one, which must not be null.
    installed->service = std::move(service);
}
