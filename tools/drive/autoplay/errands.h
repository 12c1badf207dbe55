#pragma once

#include "drive/autoplay/bot.h"
#include "game/wildlife/ai_type.h"

class IQuest;
struct GameConditionList;

/// An errand is one trip's worth of work towards something. It starts from wherever the mouse is and whatever it holds,
/// so one that was interrupted can simply be run again. It answers false, at once, when there is nothing it can do.
namespace Autoplay {

// Carrying: carrying.cpp

/// Gets one of these kinds into the paws.
bool Fetch(Bot& bot, ItemType kinds);
/// Walks up to one that lies about, and leaves it there.
bool Approach(Bot& bot, ItemType kinds);
void EmptyPaws(Bot& bot);
/// Brings one of these kinds to the storage.
bool Gather(Bot& bot, ItemType kinds);

// Staying alive: needs.cpp

bool Eat(Bot& bot);
/// Finds one of these kinds out of doors and eats it.
bool Taste(Bot& bot, ItemType kinds);
/// Eats from the fullest heap.
bool Feast(Bot& bot);
bool Drink(Bot& bot);
bool Sleep(Bot& bot);
bool WarmUp(Bot& bot);

// The burrow: building.cpp

bool CanAfford(const GameConditionList& cost);
/// Gathers something that the cost still lacks.
bool SaveUp(Bot& bot, const GameConditionList& cost);
/// Builds the next level of any of these that can be paid for.
bool Build(Bot& bot, ConstructionType kinds);
/// Builds one of these, or saves up for the first that the mouse is old enough for.
bool WorkOn(Bot& bot, ConstructionType kinds);
bool RepairNest(Bot& bot);

// Out and about: adventures.cpp

/// Fights an attacker or runs from it.
bool Defend(Bot& bot);
/// Kills one of these kinds that the mouse can beat.
bool Hunt(Bot& bot, AIType kinds);
/// Teases a squirrel or the cat, and runs until it gives up.
bool Provoke(Bot& bot);
/// Goes to an area that is not explored yet.
bool Explore(Bot& bot);
bool FindGoldCheese(Bot& bot);
bool Gnaw(Bot& bot);
bool DigSnow(Bot& bot);

// The family: family.cpp

bool Marry(Bot& bot);
bool GiveGift(Bot& bot);
bool MakeChild(Bot& bot);
bool FeedBaby(Bot& bot);
/// These two take a follower out and find it a meal.
bool WalkWithSpouse(Bot& bot);
bool WalkWithChild(Bot& bot);

// quests.cpp

/// Null in the pause between two.
Ref<IQuest> RunningQuest();
/// Works on the running quest.
bool FollowQuest(Bot& bot);
bool SkipQuest(Bot& bot);

} // namespace Autoplay
