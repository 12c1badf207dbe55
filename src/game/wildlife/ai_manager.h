#pragma once

#include "engine/scene/component.h"

/// What the animals of every scene share.
class AIManager : public Component {
public:
    /// How ready animals are to attack a player whose level lies in the band, both ends included.
    struct AggroRange {
        float aggroModifier = 1;
        float minPlayerLvl = 0;
        float maxPlayerLvl = 0;
        FIELDS(aggroModifier, minPlayerLvl, maxPlayerLvl)
    };

    int CurPlayerLvl() const;
    /// Of the first band that holds the player's level, else of the nearest band.
    float CurCommonAggro() const;

    std::vector<AggroRange> aggroRanges;
    /// The seconds that a habitat rests after it has received an animal.
    float spawnPointStanTime = 15;

private:
    FIELDS(aggroRanges, spawnPointStanTime)
};
