/*
 * Checks that quests lead the player to things that can be done at that moment. The first test
 * sets up the stores and the level for a building's exact cost, then for one unit less, and asks
 * the quest chain whether it wants that building. The second plays a new game by obeying the
 * running quest again and again until the first nest stands. Both work on the global managers, so
 * the first resets its resources before each question.
 */
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_chain.h"
#include "game/quests/quest_manager.h"
#include "game/world/burrow/building.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/items_manager.h"
#include "support/playthrough.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace {

/// Stocks the burrow with exactly the cost, but for one unit of `lacking`.
void Afford(const GameConditionList& cost, const GameCondition* lacking = nullptr)
{
    // The level and the stores are reset first, so that nothing left from an earlier call can help
    // to pay.
    Managers::player->levelingData.curLevel = 1;
    for (HolesManager::StorageRes& store : Managers::holes->storageResources)
        store = {store.type, 0, 500};
    for (const GameCondition& condition : cost.conditions) {
        // The comparison is by address and yields 1 for the lacking condition, so a cost of 10 is
        // stocked as 9. The pointer must therefore point into this very list, not to a copy. Null
        // leaves nothing short.
        const int amount = condition.value - (&condition == lacking);
        const bool isFood = condition.type == BuildConditionType::Food;
        // A level cannot be stored, so it is set on the player. Food is paid in corn, since it is
        // no item of its own.
        if (condition.type == BuildConditionType::Level)
            Managers::player->levelingData.curLevel = amount;
        else
            Managers::holes->AddResource(isFood ? ItemType::Corn : BuildConditionTypeExt::ToItemType(condition.type),
                                         static_cast<float>(amount));
    }
}

bool AsksToBuild(QuestChainBehaviour& chain)
{
    if (!chain.IsChainValid())
        return false;
    // The chain has to be started before Id is read, so that it names the quest the chain would
    // give now.
    chain.StartQuest({}, {}, IQuest::ownTarget);
    // Depends on the order of QuestId: the building quests must stay together between these two
    // values.
    return chain.Id() >= QuestId::BuildForestNest && chain.Id() <= QuestId::GnawTheWall;
}

// The level is the index of the upgrade in the building's list of costs, and zero is the first
// construction.
struct Lead {
    const char* chain;
    const char* building;
    int level = 0;
};

void CheckLeads(QuestGame& game, const std::vector<Lead>& leads)
{
    constexpr ItemType bulk = ItemType::Branch | ItemType::Hay | ItemType::Paper | ItemType::Thread;
    for (const Lead& lead : leads) {
        SCOPED_TRACE(std::string(lead.chain) + " " + lead.building);
        auto& chain = game.The<QuestChainBehaviour>(lead.chain);
        auto& building = game.The<Building>(lead.building);
        const GameConditionList& cost = building.ConditionsForUpgrade().at(lead.level);
        for (const GameCondition& condition : cost.conditions) {
            // The cottage's treasures are asked for only while some are left, whatever the cost.
            if (HasAny(BuildConditionTypeExt::ToItemType(condition.type), ~bulk))
                continue;
            // Every condition that is checked is short by one unit in turn while the others are
            // met, so a chain that forgets one of them is found out.
            Afford(cost, &condition);
            EXPECT_FALSE(AsksToBuild(chain)) << "short of " << NameOf(condition.type);
        }
        Afford(cost);
        EXPECT_TRUE(AsksToBuild(chain));
        // Marks the upgrade as built for the leads that follow. ForestNest at level 1 and the
        // later tunnels of TunnelChain rely on this, so the order of the list matters.
        Managers::holes->FindBuilding(building.Type())->curUpgrade = lead.level;
    }
}

TEST(Guidance, EachChainAsksForItsBuildingExactlyWhenThatCanBePaidFor)
{
    QuestGame game;
    CheckLeads(game,
               {{"ForestNestChain", "ForestNest"},
                {"StorageChain", "ForestStorage", 1},
                {"TunnelChain", "ForestTunnel1"},
                {"TunnelChain", "ForestTunnel2"},
                {"TunnelChain", "ForestTunnel3"},
                {"HeartChain", "HeartStatue"},
                {"CosyForestNestChain", "ForestNest", 1},
                {"TreeChain", "TreeStatue"},
                {"VelunorChain", "VelunorStatue"},
                {"WaterStorageChain", "WaterStorageStatue"},
                {"SplendidForestNestChain", "ForestNest", 2}});
    game.Travel();
    // With no treasures left to find, the chains cannot ask for them in place of a building.
    for (SpecialItemState& treasure : Managers::items->specialItemsActiveState)
        treasure.state = false;
    CheckLeads(game,
               {{"HouseNestChain", "HouseNest"},
                {"WallHoleChain", "WallHole1"},
                {"WallHoleChain", "WallHole2"},
                {"CosyHouseNestChain", "HouseNest", 1},
                {"MousetrapChain", "MousetrapStatue"},
                {"DuckChain", "SpoungeDuckToyStatue"},
                {"MoneybagChain", "MoneybagStatue"},
                {"SplendidHouseNestChain", "HouseNest", 2}});
}

/// Plays a new game with the stick, the keys and the buttons, doing whatever the quest panel says.
class NewPlayer : public Playthrough {
public:
    /// The pause between two quests is three seconds.
    std::optional<QuestId> AwaitQuest()
    {
        Play("wait 0.1");
        const auto isRunning = [this] { return spawner.CurQuest() && spawner.CurQuest()->IsRunning(); };
        // Waits slightly longer than that pause. An empty result means that the player was left
        // without a quest.
        return WaitUntil(isRunning, 3.2f) ? std::optional(spawner.CurQuest()->Id()) : std::nullopt;
    }

    void Obey(QuestId quest)
    {
        using enum QuestId;
        // Covers the quests a beginner may meet. Another one fails the test, as it would send the
        // player to something not possible yet.
        switch (quest) {
        case ForestHoleEnter: return GoIn();
        case ForestHoleStorage: return Play("walk-to ForestStorage");
        case ForestHoleNest: return Play("walk-to ForestNest");
        case CollectBranch: return Store("Branch");
        case CollectHay: return Store("Hay");
        case BuildForestNest:
            return Play("walk-to ForestNest\ntap BuildNest\nwait 0.5\ntap UpgradeBuildingButton\nwait 1");
        default: FAIL() << "a new player is sent to " << NameOf(quest);
        }
    }

private:
    void Store(const std::string& item)
    {
        GoOut();
        Fetch(item);
        GoIn();
        // The item is carried in and put down at the storage with the same key that picks things
        // up.
        Play("walk-to ForestStorage\nkey E\nwait 1");
    }

    // Bound after the base class has been constructed, and the quest manager must exist by then.
    QuestSpawner& spawner = *Managers::quest->questSpawner;
};

TEST(Guidance, LeadsANewPlayerHomeAndToAFirstNestAndIsNeverWithoutAQuest)
{
    NewPlayer player;
    ASSERT_EQ(player.AwaitQuest(), QuestId::ForestHoleEnter);
    for (int errands = 0; errands < 10; ++errands) {
        // If a quest is still running, it is returned again, so the one awaited before the loop
        // becomes the first errand.
        const std::optional<QuestId> quest = player.AwaitQuest();
        ASSERT_TRUE(quest);
        // A failure inside Obey ends just that function, so it has to be passed on here to stop
        // the test.
        ASSERT_NO_FATAL_FAILURE(player.Obey(*quest));
    }
    // Ten errands must be enough to gather the material and build the nest, whose first level is
    // 0.
    EXPECT_EQ(Managers::holes->LevelOf(ConstructionType::Forest_Bedroom_Nest), 0);
    EXPECT_TRUE(player.AwaitQuest());
    EXPECT_EQ(player.CountLogged("Quest not finded"), 0);
}

} // namespace
