#pragma once

#include "engine/scene/component.h"
#include "game/family/child_need.h"
#include "game/world/item_type.h"

/// The wish that eating this kind of food meets, or no flag at all.
ChildNeed NeedMetBy(ItemType food);

/// Chooses what the child wishes for, from what can be had on the player's side. All spawners share the one wish.
class ChildNeedsSpawner : public Component {
public:
    Event<> ChangeChildNeedEvent;

    ChildNeed CurNeed() const;
    /// Never chooses the same wish twice running.
    void ChangeNeed();

private:
    void OnStart() override { ChangeNeed(); }
    void OnFrame() override;

    ChildNeed PossibleNeeds() const;

    // The stages during which this spawner's timer runs.
    int minStage = 0;
    int maxStage = 0;
    float changeInterval = 60;
    float changeCooldown = 0;
    ChildNeed forestFoodMask = ChildNeed::ACORN | ChildNeed::BERRY | ChildNeed::MUSHROOM;
    ChildNeed houseFoodMask = ChildNeed::CHEESE | ChildNeed::BREAD | ChildNeed::FEED;
    ChildNeed firstStageMask = forestFoodMask | houseFoodMask;
    FIELDS(minStage, maxStage, changeInterval, firstStageMask, forestFoodMask, houseFoodMask)
};
