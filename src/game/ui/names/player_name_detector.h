#pragma once

#include "engine/scene/component.h"
#include "game/player/item_user.h"
#include "game/world/spawning/respawnable.h"

class NameBehaviour;
class PlayerAgressor;

/// Knows what the mouse is dealing with: the enemy that it is fighting, and the nearest named thing within its reach.
class PlayerNameDetector : public Component, public IItemUser, public IRespawnable {
public:
    Event<> AggrBehEvent;
    Event<> NearBehEvent;

    Ref<NameBehaviour> AggrBeh() const { return aggrBeh; }
    Ref<NameBehaviour> CurNameBeh() const { return curNameBeh; }

    void OnItemEvent(ItemEventType kind, Item& item) override;
    void OnRespawn() override;

private:
    void Init();
    void FollowFights();
    void FollowBuilding();
    void FollowFamily();
    void OnDrop(Item& item);
    void OnDroppedItemDestroyed(Item& item);
    void OnAggressionChange();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnStep() override;

    Ref<NameBehaviour> NameOf(const SceneObject& object) const;
    void Remove(const SceneObject* object);
    void RemoveDead();
    void UpdateNearBeh();

    Ref<PlayerAgressor> aggressor;
    Ref<NameBehaviour> aggrBeh;
    LayerMask nameBehLayerNames =
        LayerMask::Of({"AI", "Item", "RuinItem", "Teleport", "ConstructionSite", "RepairSite"});
    /// In the order in which they came near.
    std::vector<Ref<NameBehaviour>> nearNameBehs;
    Ref<NameBehaviour> curNameBeh;
    ItemEventType lostMask = ItemEventType::PICK;
    FIELDS(aggrBeh, nameBehLayerNames, nearNameBehs, curNameBeh, lostMask)
    OPERATIONS(Init)
};
