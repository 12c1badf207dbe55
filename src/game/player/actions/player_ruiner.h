#pragma once

#include "engine/scene/component.h"

class Animator;
class RuinItem;

/// Gnaws the things within reach that can be ruined.
class PlayerRuiner : public Component {
public:
    /// The list of things to gnaw has changed, or gnawing has begun or ended.
    Event<> NearRuinItemEvent;

    float RuinDuration() const { return ruinDuration; }
    bool HaveNearRuinItems() const { return !nearItems.empty(); }
    bool CanRuin() const { return HaveNearRuinItems() && !isRuining; }
    bool TryRuin();
    bool TryUndoRuin();

    bool CanGetRuinItem() const { return HaveNearRuinItems(); }
    /// Gives up the first thing on the list, for a follower to gnaw.
    Ref<RuinItem> TryGetRuinItem();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Offer(RuinItem* item);
    Routine Ruining();
    void SetRuining(bool value);

    Ref<Animator> animator;
    std::vector<Ref<RuinItem>> nearItems;
    Layer ruinItemLayer = Layer::Named("RuinItem");
    float ruinDuration = 2;
    bool isRuining = false;
    Ref<RuinItem> curRuiningItem;
    RoutineHandle gnawing;
    FIELDS(animator, nearItems, ruinDuration, isRuining)
};
