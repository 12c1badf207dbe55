// Quests and chains that build, upgrade and repair the burrows.

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_chain.h"
#include "game/world/burrow/holes_manager.h"

#include <algorithm>

namespace {

constexpr ConstructionType forestNest = ConstructionType::Forest_Bedroom_Nest;
constexpr ConstructionType houseNest = ConstructionType::House_Bedroom_Nest;

int PlayerLevel()
{
    return Managers::player->levelingData.curLevel;
}

// Level 0 is the plain building, so only a level below 0 means that nothing stands there.
bool IsBuilt(ConstructionType building)
{
    return Managers::holes->LevelOf(building) >= 0;
}

// Compares two yes-or-no answers: the player is in the forest and the nest is the forest one, or
// neither is so. Any value other than forestNest is taken as the house side, so pass only one of
// the two nests.
bool IsOnSideOf(ConstructionType nest)
{
    return Managers::player->IsPlayerInForest() == (nest == forestNest);
}

// An event without building details gives a null change and so concerns no building. With a mask,
// one matching building is enough.
bool Concerns(const QuestEventArgs& args, ConstructionType buildings)
{
    const auto* change = args.As<BuildingChangeQEA>();
    return change && HasAny(change->type, buildings);
}

} // namespace

/// Is done when a building goes up a level.
class ConstructionQuest : public DeedQuest {
protected:
    // With the default level of 0 the player's level does not hold the quest back.
    ConstructionQuest(QuestId questId, ConstructionType type, int level = 0)
        : DeedQuest(questId, QuestEventType::UpgradeBuilding)
        , building(type)
        , lvlToStart(level)
    {
    }

    bool IsOldEnough() const { return PlayerLevel() >= lvlToStart; }

    // A single building for most quests, but a mask of several for the entrance quests, which must
    // then test each one separately.
    ConstructionType building;

private:
    // A deed counts only if the upgraded building is the one asked for. The subclasses with
    // several entrances replace this with a wider or separate mask.
    bool Counts(const QuestEventArgs& args) const override { return Concerns(args, building); }

    int lvlToStart;
    MORE_FIELDS(QuestBehaviour, lvlToStart)
};

/// Build what does not stand yet.
struct BuildQuest : ConstructionQuest {
    using ConstructionQuest::ConstructionQuest;

    bool CanStart(int) const override { return !IsBuilt(building) && IsOldEnough(); }
};

struct BuildForestNestQuest : BuildQuest {
    BuildForestNestQuest()
        : BuildQuest(QuestId::BuildForestNest, forestNest)
    {
    }

    // Adds the side test, so this nest is not suggested while the player is at the house.
    bool CanStart(int needProgress) const override
    {
        return BuildQuest::CanStart(needProgress) && IsOnSideOf(building);
    }
};

struct BuildHouseNestQuest : BuildQuest {
    BuildHouseNestQuest()
        : BuildQuest(QuestId::BuildHouseNest, houseNest)
    {
    }

    bool CanStart(int needProgress) const override
    {
        // Being on the house side is not enough: the house hole must also have been visited.
        return BuildQuest::CanStart(needProgress) && Managers::player->IsHouseHoleVisited() && IsOnSideOf(building);
    }
};

struct BuildWaterStorageQuest : BuildQuest {
    BuildWaterStorageQuest()
        : BuildQuest(QuestId::BuildWaterStorage, ConstructionType::Forest_WaterStorage_Statue, 35)
    {
    }
};

struct BuildVelunorQuest : BuildQuest {
    BuildVelunorQuest()
        : BuildQuest(QuestId::BuildVelunor, ConstructionType::Forest_Velunor_Statue, 35)
    {
    }
};

struct BuildTreeQuest : BuildQuest {
    BuildTreeQuest()
        : BuildQuest(QuestId::BuildTree, ConstructionType::Forest_Tree_Statue, 35)
    {
    }
};

struct BuildHeartQuest : BuildQuest {
    BuildHeartQuest()
        : BuildQuest(QuestId::BuildHeart, ConstructionType::Forest_Heart_Statue, 5)
    {
    }
};

struct BuildDuckOnWashclothQuest : BuildQuest {
    BuildDuckOnWashclothQuest()
        : BuildQuest(QuestId::BuildDuckOnWashcloth, ConstructionType::House_SpoungeDuck_Statue, 20)
    {
    }
};

struct BuildMoneybagQuest : BuildQuest {
    BuildMoneybagQuest()
        : BuildQuest(QuestId::BuildMoneybag, ConstructionType::House_Moneybag_Statue, 35)
    {
    }
};

struct BuildMousetrapQuest : BuildQuest {
    BuildMousetrapQuest()
        : BuildQuest(QuestId::BuildMousetrap, ConstructionType::House_Mousetrap_Statue, 20)
    {
    }
};

/// Open one more way into a burrow. It is offered while any of the entrances in `building` is missing.
struct EntranceQuest : ConstructionQuest {
    using ConstructionQuest::ConstructionQuest;

    // Goes through the single construction types because `building` is a mask here. With forest
    // entrances 1 and 2 built and 3 missing, the quest can still start; once all three stand it
    // cannot. HasAny comes first, so levels are looked up only for the entrances in question.
    bool CanStart(int) const final
    {
        const auto isMissing = [this](ConstructionType each) { return HasAny(each, building) && !IsBuilt(each); };
        return std::ranges::any_of(EnumValues<ConstructionType>(), isMissing) && IsOldEnough();
    }
};

/// The fourth tunnel is never asked for, but it will do.
struct DigTunnelQuest : EntranceQuest {
    // firstThree is a static constant and can be passed to the base constructor, which runs before
    // tunnelsMask is initialised.
    DigTunnelQuest()
        : EntranceQuest(QuestId::DigTunnel, firstThree, 5)
    {
    }

    // Starting depends on `building`, the first three entrances, but completion is tested against
    // tunnelsMask. An upgrade of the fourth entrance thus completes the quest without ever being a
    // reason to offer it.
    bool Counts(const QuestEventArgs& args) const override { return Concerns(args, tunnelsMask); }

    static constexpr ConstructionType firstThree = ConstructionType::Forest_HoleEntrance1
        | ConstructionType::Forest_HoleEntrance2 | ConstructionType::Forest_HoleEntrance3;
    ConstructionType tunnelsMask = firstThree | ConstructionType::Forest_HoleEntrance4;
    MORE_FIELDS(ConstructionQuest, tunnelsMask)
};

struct GnawTheWallQuest : EntranceQuest {
    GnawTheWallQuest()
        : EntranceQuest(QuestId::GnawTheWall, both, 10)
    {
    }

    bool Counts(const QuestEventArgs& args) const override { return Concerns(args, wallsMask); }

    static constexpr ConstructionType both =
        ConstructionType::House_HoleEntrance1 | ConstructionType::House_HoleEntrance2;
    // Holds the same two entrances as `building` by default, but is a field of its own, so what
    // counts can be set apart from what starts the quest.
    ConstructionType wallsMask = both;
    MORE_FIELDS(ConstructionQuest, wallsMask)
};

/// Raise a building to `upgrLvl` from the level below.
struct UpgradeQuest : ConstructionQuest {
    using ConstructionQuest::ConstructionQuest;

    // With upgrLvl at 1 the building must be at level 0 now. An unbuilt one is below 0, so adding
    // 1 cannot give 1, and a building already upgraded gives 2 or more.
    bool CanStart(int) const final { return Managers::holes->LevelOf(building) + 1 == upgrLvl && IsOldEnough(); }

    int upgrLvl = 1;
    MORE_FIELDS(ConstructionQuest, upgrLvl)
};

struct UpgradeForestNestQuest : UpgradeQuest {
    UpgradeForestNestQuest()
        : UpgradeQuest(QuestId::UpgradeForestNest, forestNest, 15)
    {
    }
};

struct UpgradeHouseNestQuest : UpgradeQuest {
    UpgradeHouseNestQuest()
        : UpgradeQuest(QuestId::UpgradeHouseNest, houseNest, 20)
    {
    }
};

// No level is passed, so this upgrade is open to a player of any level.
struct UpgradeForestStorage : UpgradeQuest {
    UpgradeForestStorage()
        : UpgradeQuest(QuestId::UpgradeForestStorage, ConstructionType::Forest_Storage)
    {
    }
};

/// Mend a worn nest until it is as good as new.
class RepairNestQuest : public QuestBehaviour {
public:
    // The order matters: the durability is looked up only once the nest is known to stand. A nest
    // at exactly 50 is not yet worn enough with the default limit.
    bool CanStart(int) const final { return IsBuilt(nest) && Durability() < durableToStart && IsOnSideOf(nest); }

protected:
    RepairNestQuest(QuestId questId, ConstructionType type)
        : QuestBehaviour(questId)
        , nest(type)
    {
    }

private:
    static constexpr float asNew = 100;

    float Durability() const { return Managers::holes->FindRepairable(nest)->curDurable; }

    // Replaces the target with 100 and begins at the present durability, so a nest worn down to 40
    // starts at 40 of 100 and not at 0.
    void StartQuest() final
    {
        SetNeedProgress(asNew);
        Reach(Durability());
    }

    void EventProcessing(QuestEventType type, const QuestEventArgs& args) final
    {
        // Reads the durability afresh instead of adding up repairs, so progress matches the nest
        // itself, even if it wore down in between.
        if (type == QuestEventType::RepairBuilding && Concerns(args, nest))
            Reach(Durability());
    }

    ConstructionType nest;
    float durableToStart = 50;
    MORE_FIELDS(QuestBehaviour, durableToStart)
};

struct RepairForestNestQuest : RepairNestQuest {
    RepairForestNestQuest()
        : RepairNestQuest(QuestId::RepairForestNest, forestNest)
    {
    }
};

struct RepairHouseNestQuest : RepairNestQuest {
    RepairHouseNestQuest()
        : RepairNestQuest(QuestId::RepairHouseNest, houseNest)
    {
    }
};

// Chains that lead to a new building, to a change in the burrow itself, and to a repair.
class BuildQC : public QuestChainBehaviour {};
// Adds no behaviour of its own, just a separate type that can be registered and told apart from
// the other chains.
class RemasterBuildQC : public QuestChainBehaviour {};
class RepairBuildingQC : public QuestChainBehaviour {};

/// Leads to a nest's first upgrade, while the mouse is on its side.
class UpgradeNestQC : public QuestChainBehaviour {
protected:
    explicit UpgradeNestQC(ConstructionType type)
        : nest(type)
    {
    }

private:
    // Valid only while the nest stands at level 0, so the chain closes once the upgrade is made.
    // The base class test must hold too.
    bool ChainValidTest() const final
    {
        return Managers::holes->LevelOf(nest) == 0 && QuestChainBehaviour::ChainValidTest() && IsOnSideOf(nest)
            && PlayerLevel() > playerLvlUpper;
    }

    ConstructionType nest;
    // The comparison is strict, so with 5 the chain opens at level 6. The upgrade quests for the
    // nests have their own, higher limits of 15 and 20.
    int playerLvlUpper = 5;
    MORE_FIELDS(QuestChainBehaviour, playerLvlUpper)
};

struct UpgradeForestNestQC : UpgradeNestQC {
    UpgradeForestNestQC()
        : UpgradeNestQC(forestNest)
    {
    }
};

struct UpgradeHouseNestQC : UpgradeNestQC {
    UpgradeHouseNestQC()
        : UpgradeNestQC(houseNest)
    {
    }
};

// Only the concrete quests and chains are listed, not the bases they share. A new one has to be
// added here to be registered.
REGISTER_COMPONENT(BuildForestNestQuest, BuildHouseNestQuest, BuildWaterStorageQuest, BuildVelunorQuest, BuildTreeQuest,
                   BuildHeartQuest, BuildDuckOnWashclothQuest, BuildMoneybagQuest, BuildMousetrapQuest, DigTunnelQuest,
                   GnawTheWallQuest, UpgradeForestNestQuest, UpgradeHouseNestQuest, UpgradeForestStorage,
                   RepairForestNestQuest, RepairHouseNestQuest)
REGISTER_COMPONENT(BuildQC, RemasterBuildQC, RepairBuildingQC, UpgradeForestNestQC, UpgradeHouseNestQC)
