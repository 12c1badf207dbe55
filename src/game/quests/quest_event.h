#pragma once

#include "engine/scene/enums.h"

enum class AIType : int;
enum class ConstructionType : int;
enum class ExploreAreaId : int;
enum class ItemType : int;

NAMED_ENUM(QuestEventType, SatisfyHunger, SatisfyThirst, Cure, GetWarm, GetSleep, SpendItem, AddItem, UpgradeBuilding,
           RepairBuilding, ChangeLocation, ExploreArea, GoldCheese, Ruining, KillSpider, EnemyRetreat, GetSpouse,
           MakeChild, FamilyMigration, AddWifeLove, AddChildLove, GiveGift, FeedChild, TeachChild, KillMouse,
           ReleaseChild)

/// What a quest event says besides its type. This base says nothing.
struct QuestEventArgs {
    virtual ~QuestEventArgs() = default;

    /// Null when the event carries something else.
    template <class Record>
    const Record* As() const
    {
        return dynamic_cast<const Record*>(this);
    }
};

/// Items of one kind have reached the storage.
struct CollectQEA : QuestEventArgs {
    CollectQEA(ItemType kind, int added)
        : type(kind)
        , value(added)
    {
    }

    ItemType type;
    int value;
};

/// An amount of love or of the child's experience.
struct FloatQEA : QuestEventArgs {
    explicit FloatQEA(float amount)
        : val(amount)
    {
    }

    float val;
};

/// The building that was upgraded or repaired.
struct BuildingChangeQEA : QuestEventArgs {
    explicit BuildingChangeQEA(ConstructionType building)
        : type(building)
    {
    }

    ConstructionType type;
};

/// The area that was entered.
struct ExploreQEA : QuestEventArgs {
    explicit ExploreQEA(ExploreAreaId area)
        : id(area)
    {
    }

    ExploreAreaId id;
};

/// The kind of animal that gave up its chase.
struct AIQEA : QuestEventArgs {
    explicit AIQEA(AIType kind)
        : type(kind)
    {
    }

    AIType type;
};
