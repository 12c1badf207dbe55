#pragma once

#include "game/world/items/item.h"

/// An item that can be eaten or stored as food.
class Food : public Item {
public:
    /// Percent of the eater's greatest health; not above 0 is poison.
    float HealthPerEat() const { return healthPerEat; }
    float SatietyPerEat() const { return satietyPerEat; }
    /// What it counts for in a heap, with the statues' bonuses.
    int StoragePoints() const;

    /// Nibbles the food away, calls `endAction` and removes the food. The eater runs it as a routine of its own.
    Routine Eating(float eatTime, std::function<void()> endAction);
    /// Leaves the food whole in the paws.
    void StopEating();
    void OnRespawn() override;

private:
    float healthPerEat = 0;
    float satietyPerEat = 0;
    int m_storagePoints = 1;
    bool isStopped = false;

    MORE_FIELDS(Item, healthPerEat, satietyPerEat, m_storagePoints)
};
