#pragma once

#include "game/quests/quest_event.h"

#include <functional>

NAMED_FLAGS(QuestCategory, Important = 1, Building = 2, Family = 4, HuntingRuining = 8, Exploring = 16, Collecting = 32,
            Child = 64, SpecialItems = 128)

NAMED_ENUM(QuestId, SatisfyHunger, SatisfyThirst, Cure, GetWarm, GetSleep, CollectFood, CollectBranch, CollectHay,
           CollectPaper, CollectThread, StealMousetrap, StealCoin, StealDuckToy, StealSpounge, StealHandkerchief,
           CollectCorn, CollectMushroom, CollectBerries, CollectBread, CollectCheese, CollectCatFood, RepairForestNest,
           RepairHouseNest, BuildForestNest, BuildHouseNest, BuildWaterStorage, BuildVelunor, BuildTree, BuildHeart,
           BuildDuckOnWashcloth, BuildMoneybag, BuildMousetrap, UpgradeForestNest, UpgradeHouseNest,
           UpgradeForestStorage, DigTunnel, GnawTheWall, GetSpouse, MakeChild, FamilyMigration, WalkWithWife,
           WalkWithChild, CareOfTheSpouse, FeedChild, TeachChild, Ruining, HuntingMouse, HuntingSpider, AngryPredator,
           ForestHoleEnter, ForestHoleNest, ForestHoleStorage, HouseEnter, ExploringForest, ExploringHouse, GoldCheese,
           FrostCheese, VisitTheForest)

/// A single quest or a chain of them, as the spawner sees it.
class IQuest {
public:
    using Callback = std::function<void()>;

    /// In place of a target: the quest's own.
    static constexpr int ownTarget = -1;

    virtual ~IQuest() = default;

    // Whether it may run on each side of the world.
    virtual bool IsForestQuest() const = 0;
    virtual bool IsHouseQuest() const = 0;
    virtual QuestId Id() const = 0;
    virtual QuestCategory Category() const = 0;

    // Towards the whole target.
    virtual float CurProgress() const = 0;
    virtual float NeedProgress() const = 0;
    // Towards the end of the present run.
    virtual float CurLocalProgress() const = 0;
    virtual float NeedLocalProgress() const = 0;
    virtual float ExpForQuest() const = 0;

    virtual bool CanStart(int needProgress) const = 0;
    /// A run whose target is met already completes inside this call.
    virtual void StartQuest(Callback complete, Callback cancel, int curNeedProgress) = 0;
    /// Started, and neither completed nor cancelled since.
    virtual bool IsRunning() const = 0;
    virtual void OnEvent(QuestEventType type, const QuestEventArgs& args) = 0;
    virtual void Cancel() = 0;

    Callback ProgressChangeEvent;
};
