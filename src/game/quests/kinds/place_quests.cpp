// Quests that send the mouse somewhere.

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_chain.h"
#include "game/quests/quest_manager.h"
#include "game/world/items/items_manager.h"

/// Travel to the other side of the world, after many quests on this one.
class JourneyQuest : public DeedQuest {
public:
    // The target asked for plays no part. The quest opens at the player's level once enough quests
    // were completed since the last scene change, 15 by default, so each change of scene starts
    // that wait again.
    bool CanStart(int) const final
    {
        return !HasArrived() && Managers::player->levelingData.curLevel >= lvlToStart
            && Managers::quest->curSceneQuestCounter >= Managers::quest->maxSceneQuestCounter;
    }

protected:
    JourneyQuest(QuestId questId, LocationType side, int level)
        : DeedQuest(questId, QuestEventType::ChangeLocation)
        , destination(side)
        , lvlToStart(level)
    {
    }

private:
    bool HasArrived() const { return HasAny(Managers::player->CurLocation(), destination); }
    // The event itself is not read. The player's location must already be the new one when
    // ChangeLocation is raised, or the arrival goes unnoticed until the next such event.
    bool Counts(const QuestEventArgs&) const final { return HasArrived(); }

    LocationType destination;
    int lvlToStart;
    MORE_FIELDS(QuestBehaviour, lvlToStart)
};

struct HouseEnterQuest : JourneyQuest {
    HouseEnterQuest()
        : JourneyQuest(QuestId::HouseEnter, Locations::houseSide, 5)
    {
    }
};

struct VisitTheForest : JourneyQuest {
    VisitTheForest()
        : JourneyQuest(QuestId::VisitTheForest, Locations::forestSide, 13)
    {
    }

    void StartQuest() override
    {
        // The target becomes 1 whatever was asked, and this must come before Reach, which compares
        // progress with it: 0 against 1 reports the change and leaves the run open.
        SetNeedProgress(1);
        Reach(0);
    }
};

/// See a room of the burrow for the first time.
class RoomQuest : public DeedQuest {
public:
    bool CanStart(int) const final { return !IsVisited(); }

protected:
    RoomQuest(QuestId questId, LocationType place)
        : DeedQuest(questId, QuestEventType::ChangeLocation)
        , room(place)
    {
    }

private:
    bool IsVisited() const { return HasAny(Managers::player->VisitedLocations(), room); }
    // Looks at the player's visited set and not at the event, so that set must hold the room
    // before ChangeLocation is raised.
    bool Counts(const QuestEventArgs&) const final { return IsVisited(); }

    LocationType room;
};

struct ForestHoleEnterQuest : RoomQuest {
    ForestHoleEnterQuest()
        : RoomQuest(QuestId::ForestHoleEnter, LocationType::ForestHole_Lobby)
    {
    }
};

struct ForestHoleNestQuest : RoomQuest {
    ForestHoleNestQuest()
        : RoomQuest(QuestId::ForestHoleNest, LocationType::ForestHole_Bedroom)
    {
    }
};

struct ForestHoleStorageQuest : RoomQuest {
    ForestHoleStorageQuest()
        : RoomQuest(QuestId::ForestHoleStorage, LocationType::ForestHole_Storage)
    {
    }
};

/// The rooms can be seen in any order, so this chain goes on while any of them is left.
class ForestHoleExploreQC : public QuestChainBehaviour {
    // The base test asks the last quest of the chain whether it can start, which would end the
    // chain as soon as that room was seen. With true, IsChainValid rests on its other test alone,
    // that some element can start.
    bool ChainValidTest() const override { return true; }
};

/// Walk into an area of a side that is not wholly explored.
class ExploringQuest : public DeedQuest {
public:
    bool CanStart(int) const final
    {
        return !(isInForest ? Managers::player->IsForestExplored() : Managers::player->IsHouseExplored());
    }

protected:
    ExploringQuest(QuestId questId, LocationType side)
        : DeedQuest(questId, QuestEventType::ExploreArea)
        , isInForest(side == LocationType::Forest)
    {
    }

private:
    bool Counts(const QuestEventArgs& args) const final
    {
        const auto* area = args.As<ExploreQEA>();
        // One test serves both sides: a forest area gives true and matches the forest quest,
        // another area gives false and matches the house quest. Args of another type give null and
        // do not count. Whether the area was entered before is not checked.
        return area && HasAny(area->id, PlayerManager::forestExploreAreaMask) == isInForest;
    }

    bool isInForest;
};

struct ExploringForestQuest : ExploringQuest {
    ExploringForestQuest()
        : ExploringQuest(QuestId::ExploringForest, LocationType::Forest)
    {
    }
};

struct ExploringHouseQuest : ExploringQuest {
    ExploringHouseQuest()
        : ExploringQuest(QuestId::ExploringHouse, LocationType::House)
    {
    }
};

/// Find one more gold cheese.
struct GoldCheeseQuest : DeedQuest {
    // With Counts left at its default, the first GoldCheese event of a run completes it.
    GoldCheeseQuest()
        : DeedQuest(QuestId::GoldCheese, QuestEventType::GoldCheese)
    {
    }

    bool CanStart(int) const override { return Managers::items->CurGoldCheese() < Managers::items->MaxGoldCheese(); }
};

// The shared bases have protected constructors and are left out. A new concrete quest has to be
// added here.
REGISTER_COMPONENT(HouseEnterQuest, VisitTheForest, ForestHoleEnterQuest, ForestHoleNestQuest, ForestHoleStorageQuest,
                   ForestHoleExploreQC, ExploringForestQuest, ExploringHouseQuest, GoldCheeseQuest)
