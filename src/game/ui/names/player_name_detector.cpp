/*
 * Keeps a list of the named things around the mouse and, apart from it, the name of the enemy
 * being fought. Trigger contacts add to the list; exits, pickups, kills, finished building and
 * family events take away from it. Each change to the list ends in UpdateNearBeh, which picks the
 * nearest and raises NearBehEvent for the name panel. The nearest is not worked out again merely
 * because the mouse moves.
 */
#include "game/ui/names/player_name_detector.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/actions/player_picker.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/damage_taker.h"
#include "game/ui/map/nearest.h"
#include "game/ui/names/name_behaviour.h"
#include "game/world/burrow/builders.h"
#include "game/world/burrow/sites.h"
#include "game/world/items/food.h"

#include <algorithm>

REGISTER_COMPONENT(PlayerNameDetector)

namespace {

/// A collider that is switched off reports no exit.
bool IsDead(const NameBehaviour* named)
{
    // A null name, or one with no collider beside it, also counts as dead, so RemoveDead clears
    // such entries too.
    const Collider* collider = named ? named->GetComponent<Collider>().Get() : nullptr;
    return !collider || !collider->IsLive();
}

} // namespace

void PlayerNameDetector::Init()
{
    FollowFights();
    FollowBuilding();
    FollowFamily();
    GetComponent<PlayerPicker>()->DropEvent.Subscribe(this, &PlayerNameDetector::OnDrop);
    IItemUserExt::InitItemUser(*this);
    // The nearest thing stays the same when the language changes, but the event makes the panel
    // read its name again.
    Oskren::LocaleString::SubscribeForChangeLanguage(this, &PlayerNameDetector::UpdateNearBeh);
}

void PlayerNameDetector::FollowFights()
{
    aggressor = GetComponent<PlayerAgressor>();
    aggressor->AggressionChangeEvent.Subscribe(this, &PlayerNameDetector::OnAggressionChange);
    aggressor->ChangeAggroTargetEvent.Subscribe(this, &PlayerNameDetector::OnAggressionChange);
    aggressor->TargetKillEvent.Subscribe(this, [this](DamageTaker& killed) {
        // Takes out the victim even if its collider is still live, then whatever else has lost its
        // collider.
        Remove(&killed.Object());
        RemoveDead();
    });
}

void PlayerNameDetector::FollowBuilding()
{
    PlayerHoleBuilder& builder = *GetComponent<PlayerHoleBuilder>();
    builder.MaxUpgradeEvent.Subscribe(this, [this](ConstructionSite& site) { Remove(&site.Object()); });
    builder.RepairEvent.Subscribe(this, &PlayerNameDetector::RemoveDead);
}

void PlayerNameDetector::FollowFamily()
{
    const Ref<PlayerWifeKeeper> wifeKeeper = GetComponent<PlayerWifeKeeper>();
    // The keeper is captured by value because the local goes out of scope, and it is asked for the
    // wife only when the event comes.
    wifeKeeper->GetWifeEvent.Subscribe(this, [this, wifeKeeper] { Remove(wifeKeeper->nearWifeObj()); });
    PlayerFamilyController& famContr = *GetComponent<PlayerFamilyController>();
    famContr.FollowerEatEvent.Subscribe(this, [this](Food& food) { Remove(&food.Object()); });
}

void PlayerNameDetector::OnDrop(Item& item)
{
    // Unsubscribing first keeps a single subscription when the same item is dropped again and
    // again.
    item.DestroyEvent.Unsubscribe(this);
    item.DestroyEvent.Subscribe(this, &PlayerNameDetector::OnDroppedItemDestroyed);
}

void PlayerNameDetector::OnDroppedItemDestroyed(Item& item)
{
    item.DestroyEvent.Unsubscribe(this);
    Remove(&item.Object());
}

void PlayerNameDetector::OnItemEvent(ItemEventType kind, Item& item)
{
    // A picked-up item is in the mouse's keeping and no longer something near it, so its name
    // goes.
    if (HasAny(kind, lostMask))
        Remove(&item.Object());
}

void PlayerNameDetector::OnAggressionChange()
{
    const Ref<SceneObject> target = aggressor->TryGetAggressionTarget();
    if (!target) {
        // Cleared before the event is raised, because the panel reads AggrBeh first and would
        // otherwise go on showing the enemy.
        aggrBeh = nullptr;
        UpdateNearBeh();
    } else if (const Ref<NameBehaviour> named = target->GetComponent<NameBehaviour>()) {
        aggrBeh = named;
        AggrBehEvent.Raise();
    }
}

void PlayerNameDetector::OnRespawn()
{
    nearNameBehs.clear();
    UpdateNearBeh();
}

void PlayerNameDetector::OnTriggerEnter(Collider& other)
{
    const Ref<NameBehaviour> named = NameOf(other.Object());
    // Compares by pointer, so an object that is already listed is not added twice. Objects on
    // other layers, or without a name, arrive here as null.
    if (named && std::ranges::count(nearNameBehs, named.Get(), &Ref<NameBehaviour>::Get) == 0) {
        nearNameBehs.push_back(named);
        UpdateNearBeh();
    }
}

void PlayerNameDetector::OnTriggerExit(Collider& other)
{
    Remove(&other.Object());
}

// Looks only at the current name, which keeps the step cheap. A dead entry further off may stay
// listed until it becomes the nearest or another event clears it.
void PlayerNameDetector::OnStep()
{
    // Or the name of a thing gnawed to pieces, or of a companion sent home, would follow the mouse about.
    if (!nearNameBehs.empty() && IsDead(curNameBeh))
        RemoveDead();
}

Ref<NameBehaviour> PlayerNameDetector::NameOf(const SceneObject& object) const
{
    return nameBehLayerNames.Contains(object.GetLayer()) ? object.GetComponent<NameBehaviour>() : nullptr;
}

void PlayerNameDetector::Remove(const SceneObject* object)
{
    // Matches by the object's address and passes over null entries. If nothing was erased, no
    // event is raised.
    if (std::erase_if(nearNameBehs, [&](const NameBehaviour* named) { return named && &named->Object() == object; }))
        UpdateNearBeh();
}

void PlayerNameDetector::RemoveDead()
{
    std::erase_if(nearNameBehs, IsDead);
    UpdateNearBeh();
}

void PlayerNameDetector::UpdateNearBeh()
{
    // An empty list gives null, and the event is raised even then, so that the panel hides. At
    // equal distances the thing that came near first wins.
    curNameBeh = NearestTo(Position(), nearNameBehs);
    NearBehEvent.Raise();
}
