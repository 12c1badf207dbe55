/*
 * Shows and hides groups of objects as the mouse moves between zones that may overlap. Physics
 * callbacks and teleports both end in the static `OnEnter` and `OnExit`, which edit one shared
 * list of current zones and then refresh only the objects of the zone that changed. An object
 * listed by several zones stays active while any of them is current.
 */
#include "game/world/places/visibility.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "game/player/player_teleporter.h"
#include "game/world/places/teleport.h"

#include <algorithm>

REGISTER_COMPONENT(GOVisibilityTrigger, TeleportVisibilitySetting)

struct GOVisibilityTrigger::Zones {
    std::vector<Ref<GOVisibilityTrigger>> curTriggers;
    Ref<GOVisibilityTrigger> exitWaitTrigger;

    bool IsCurrent(const GOVisibilityTrigger& trigger) const
    {
        return std::ranges::count(curTriggers, &trigger, &Ref<GOVisibilityTrigger>::Get) > 0;
    }

    bool Shows(const SceneObject* object) const
    {
        return std::ranges::any_of(curTriggers, [object](const Ref<GOVisibilityTrigger>& trigger) {
            return std::ranges::count(trigger->triggerList, object, &Ref<SceneObject>::Get) > 0;
        });
    }

    void Refresh(const GOVisibilityTrigger& trigger) const
    {
        for (SceneObject* object : trigger.triggerList) {
            if (object)
                object->SetActive(Shows(object));
        }
    }
};

GOVisibilityTrigger::Zones& GOVisibilityTrigger::SharedZones()
{
    if (!zones) {
        const auto shared = std::make_shared<Zones>();
        // No zone is current yet, so each `Refresh` hides what its trigger lists. Inactive
        // triggers get the pointer too, or they would build a second state of their own later.
        for (const auto& trigger : Scenes::FindComponents<GOVisibilityTrigger>(Inactive::Include)) {
            trigger->zones = shared;
            shared->Refresh(*trigger);
        }
    }
    return *zones;
}

void GOVisibilityTrigger::OnEnter(GOVisibilityTrigger& trigger)
{
    Zones& zones = trigger.SharedZones();
    if (zones.IsCurrent(trigger)) {
        // The mouse is back in the zone that it had left, so that exit no longer waits.
        if (zones.exitWaitTrigger == &trigger)
            zones.exitWaitTrigger = nullptr;
        return;
    }
    zones.curTriggers.emplace_back(trigger);
    zones.Refresh(trigger);
    // Runs after the new zone has joined: the list then holds two, so `OnExit` erases the old zone
    // instead of making it wait again, and objects that both zones list stay active.
    if (GOVisibilityTrigger* left = std::exchange(zones.exitWaitTrigger, nullptr))
        OnExit(*left);
}

void GOVisibilityTrigger::OnEnter(const std::vector<Ref<GOVisibilityTrigger>>& triggers)
{
    for (const auto& trigger : triggers)
        OnEnter(*trigger);
}

void GOVisibilityTrigger::OnExit(GOVisibilityTrigger& trigger)
{
    Zones& zones = trigger.SharedZones();
    if (!zones.IsCurrent(trigger))
        return;
    if (zones.curTriggers.size() == 1) {
        zones.exitWaitTrigger = trigger;
        return;
    }
    std::erase(zones.curTriggers, &trigger);
    zones.Refresh(trigger);
}

void GOVisibilityTrigger::OnTriggerEnter(Collider& other)
{
    if (other.GetComponent<PlayerTeleporter>())
        OnEnter(*this);
}

void GOVisibilityTrigger::OnTriggerExit(Collider& other)
{
    if (other.GetComponent<PlayerTeleporter>())
        OnExit(*this);
}

void TeleportVisibilitySetting::OnCreate()
{
    const Ref<Teleport> myTP = GetComponent<Teleport>();
    // The event comes twice for one teleport. The second time, a zone that is already current is
    // not added again.
    myTP->PreTeleportEvent.Subscribe(this, [this] { GOVisibilityTrigger::OnEnter(tpOutTriggers); });
}
