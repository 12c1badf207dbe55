/*
 * Fills the slots through which managers are reached. Using a slot calls InitializeOnce, which
 * finds the manager object, then looks up and initialises the managers one after another. A
 * missing manager throws, while a missing object is only logged and leaves the slots empty.
 * ManagersInitializer starts the same work when its object is created.
 */
#include "game/core/managers.h"

#include "engine/scene/process_state.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/error.h"
#include "engine/system/log.h"
#include "game/core/save/load_save_manager.h"
#include "game/core/services/service_manager.h"
#include "game/core/settings/settings_manager.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_manager.h"
#include "game/ui/ads/ad_manager.h"
#include "game/ui/shop/skin_manager.h"
#include "game/wildlife/ai_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/items_manager.h"
#include "game/world/season_manager.h"

namespace {

bool hasInitialized = false;
const OnProcessReset reset([] { hasInitialized = false; });

} // namespace

/// Makes its object the persistent manager object.
class ManagersInitializer : public Component {
    void OnCreate() override { Managers::Init(Object()); }
};
REGISTER_COMPONENT(ManagersInitializer)

template <class T>
T& Managers::Find(Slot<T>& slot, SceneObject& object)
{
    slot.target = object.GetComponentInChildren<T>();
    if (!slot.target)
        throw Error("The manager object has no " + ReadableName(typeid(T)));
    return *slot.target;
}

void Managers::InitializeOnce()
{
    // Set before the work, because a manager's Init may use a slot and come back here; it then
    // returns at once, and slots further down are still empty.
    if (std::exchange(hasInitialized, true))
        return;
    const Ref<SceneObject> object = Scenes::Find("Managers");
    if (!object) {
        Log::Error("Nullref: Managers obj not finded");
        return;
    }

    // The save file is read first, so each later manager is restored inside its own Init.
    Find(loadSave, *object).Init();
    Find(player, *object).Init();
    Find(items, *object).Init();
    Find(holes, *object).Init();
    Find(family, *object).Init();
    Find(season, *object).Init();
    Find(quest, *object).Init();
    Find(settings, *object).Init();
    Find(ad, *object).Init();
    Find(skin, *object).Init();
    Find(service, *object).Init();
    Find(ai, *object);
}

void Managers::Init(SceneObject& object)
{
    // Testing the slot already runs InitializeOnce, so the managers are set up before gameObject
    // is recorded.
    if (!loadSave)
        Log::Info("Managers not inited");
    gameObject.target = object;
    object.KeepAcrossScenes();
}
