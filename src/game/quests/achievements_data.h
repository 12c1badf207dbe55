/*
 * Holds the achievement progress that outlives a single event: flags for what has been earned,
 * counters for what is under way, and a mask of foods tasted. Achievements reads and changes it in
 * place through the service manager. A new member has to be named in FIELDS as well to be among
 * the reflected fields.
 */
#pragma once

#include "engine/scene/fields.h"
#include "game/world/item_type.h"

/// The saved states and counters of the achievements. A state, once true, is never cleared.
struct AchievementsData {
    /// Every achievement has been reported once, at the first sign-in.
    bool haveFirstAuth = false;
    bool goldRushState = false;
    bool thankyouState = false;
    bool loveState = false;
    int thankYouElapsedSeconds = 0;
    bool marriageState = false;
    int wifeGiftCount = 0;
    bool genesState = false;
    bool responsibleParentsState = false;
    bool happyFamilyState = false;
    bool deepSleepState = false;
    bool firstBrickState = false;
    bool jacuzziState = false;
    bool moleState = false;
    bool apartmentState = false;
    bool hardWorkerState = false;
    bool mrDollarState = false;
    bool littleMonsterState = false;
    bool homeSweetHomeState = false;
    bool trueGamerState = false;
    bool soldierState = false;
    // Counts up to killsForSoldier and then stays there.
    int kills = 0;
    bool gathererState = false;
    // Held between 0 and gathererFood, and so not a lifetime total.
    int collectedFood = 0;
    bool cleanerState = false;
    int collectedNotFood = 0;
    // One or more bits for each kind of food eaten so far; gourmetState follows once it equals the
    // whole food mask.
    ItemType tastedFood{};
    bool gourmetState = false;
    int eatCount = 0;
    bool gluttonState = false;
    bool forestOwnerState = false;

    FIELDS(haveFirstAuth, goldRushState, thankyouState, loveState, thankYouElapsedSeconds, marriageState, wifeGiftCount,
           genesState, responsibleParentsState, happyFamilyState, deepSleepState, firstBrickState, jacuzziState,
           moleState, apartmentState, hardWorkerState, mrDollarState, littleMonsterState, homeSweetHomeState,
           trueGamerState, soldierState, kills, gathererState, collectedFood, cleanerState, collectedNotFood,
           tastedFood, gourmetState, eatCount, gluttonState, forestOwnerState)
};
