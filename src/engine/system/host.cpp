/*
 * Keeps the one host of the process and passes its late answers on to scene objects. Installing
 * another destroys the one before, and with it what `Current` pointed to.
 */
#include "engine/system/host.h"

#include "engine/scene/process_state.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"

namespace {

ProcessWide<std::unique_ptr<Host>> current;

} // namespace

Host* Host::Current()
{
    return current->get();
}

void Host::Install(std::unique_ptr<Host> host)
{
    *current = std::move(host);
}

void Host::Reply(std::string_view objectName, std::string_view message)
{
    // The object may be gone by the time the answer comes.
    if (const Ref<SceneObject> object = Scenes::Find(objectName))
        object->SendMessage(message);
    else
        Log::Error("The host's message " + std::string(message) + " found no object " + std::string(objectName));
}
