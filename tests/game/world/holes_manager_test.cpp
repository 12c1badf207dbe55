/*
 * Checks how the burrow's stores take in and pay out goods, how saved records that no longer fit
 * are put right on loading, and how condition lists are judged. A test builds a SmallWorld and
 * then reaches the managers through Managers, so the world has to live as long as they are used.
 * Most tests are tables: a case sets the state directly, makes one call, and compares the state
 * left behind.
 */
#include "game/family/family_manager.h"
#include "game/world/conditions.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using enum ItemType;
using Counts = std::array<int, 3>;

// Overwrites the counts rather than adding to them, which lets one world serve a whole table. The
// order corn, berry, mushroom must match ForestFood, or the expected arrays would compare the
// wrong stores.
void StockForestFood(Counts counts)
{
    SmallWorld::Stock(Corn, counts[0]);
    SmallWorld::Stock(Berry, counts[1]);
    SmallWorld::Stock(MushroomGood, counts[2]);
}

Counts ForestFood()
{
    return {SmallWorld::Stored(Corn), SmallWorld::Stored(Berry), SmallWorld::Stored(MushroomGood)};
}

// The three stores hold 25, 25 and 50.
TEST(HolesManager, SpreadsWhatIsAddedOverTheStoresWithRoom)
{
    const SmallWorld world;
    // An uneven rest goes to the earlier store: 4 over three equal stores gives 2, 1 and 1. A full
    // store passes its share on, so 6 becomes 3 and 3 when corn is full. With room for 1, 0 and 2,
    // only 3 of the 10 are taken, and the call returns that 3. Zero and negative amounts change
    // nothing.
    const struct {
        Counts before;
        float amount;
        int added;
        Counts after;
    } cases[] = {
        {{0, 0, 0}, 9, 9, {3, 3, 3}},        {{10, 10, 10}, 4, 4, {12, 11, 11}}, {{25, 0, 0}, 6, 6, {25, 3, 3}},
        {{24, 25, 48}, 10, 3, {25, 25, 50}}, {{1, 2, 3}, 0, 0, {1, 2, 3}},       {{1, 2, 3}, -5, 0, {1, 2, 3}},
    };
    for (const auto& [before, amount, added, after] : cases) {
        StockForestFood(before);
        EXPECT_EQ(Managers::holes->AddResources(amount, Corn | Berry | MushroomGood), added);
        EXPECT_EQ(ForestFood(), after);
    }
    EXPECT_EQ(Managers::holes->AddResources(5, Flower), 0);
}

TEST(HolesManager, SpendsExactlyTheFoodAskedForInProportion)
{
    const SmallWorld world;
    // The sum paid is exact even where the shares are fractions: 11 out of three sevens is 3.67
    // each, taken as 4, 4 and 3. Likewise 3 out of {1, 1, 40} takes one from each store. A price
    // above the total is refused and leaves the counts untouched, while a price of 0 is paid even
    // from empty stores.
    const struct {
        Counts before;
        int amount;
        bool isPaid;
        Counts after;
    } cases[] = {
        {{20, 10, 0}, 15, true, {10, 5, 0}}, {{1, 1, 40}, 3, true, {0, 0, 39}}, {{7, 7, 7}, 11, true, {3, 3, 4}},
        {{4, 6, 0}, 10, true, {0, 0, 0}},    {{4, 6, 0}, 11, false, {4, 6, 0}}, {{0, 0, 0}, 0, true, {0, 0, 0}},
    };
    for (const auto& [before, amount, isPaid, after] : cases) {
        StockForestFood(before);
        EXPECT_EQ(Managers::holes->SpendFood(amount), isPaid);
        EXPECT_EQ(ForestFood(), after);
    }
}

TEST(HolesManager, TheFamilysFoodOverflowsToTheOtherSideAndItsMaterialsFollowTheMouse)
{
    SmallWorld world;
    StockForestFood({25, 25, 48});
    Managers::family->familyLocation = LocationType::Forest;
    world.Enter(LocationType::House_Bedroom);
    std::map<ItemType, int> reported;
    Managers::holes->AddLoveResourcesEvent.Subscribe(&world, [&](bool, const auto& added, float) {
        for (const auto& [store, amount] : added) {
            // Stores that got nothing are left out, so the comparison below can name exactly those
            // that were filled.
            if (amount > 0)
                reported[store->type] = amount;
        }
    });

    // Of the 5 food, 2 fill the last room on the forest side, in the mushroom store, and the other
    // 3 go one each to the house stores. The 4 of material go to paper because the mouse is in the
    // house, though the family lives in the forest.
    Managers::holes->AddLoveResources(5, 4, 0, 50, false);
    EXPECT_EQ(reported,
              (std::map<ItemType, int>{{MushroomGood, 2}, {Cheese, 1}, {Bread, 1}, {CatFood, 1}, {Paper, 4}}));
    EXPECT_EQ(Managers::holes->CurHouseFood(), 3);
}

TEST(HolesManager, EachSavedRecordIsJudgedAloneAndFallsBackToItsOwnDefault)
{
    constexpr auto nest = ConstructionType::Forest_Bedroom_Nest;
    // A level is judged against the maximum saved beside it: 9 of 2 is refused and becomes -1,
    // whereas 3 of 3 is accepted and then lowered to the 2 levels the nest has now. Hay stays at 7
    // throughout, which shows that a bad corn record does not harm its neighbour.
    const struct {
        void (*damage)(HolesManager&);
        int corn, hay, nestLevel;
        float durability;
    } cases[] = {
        {[](HolesManager&) {}, 5, 7, 1, 40},
        {[](HolesManager& holes) { holes.FindStore(Corn)->curCount = -1; }, 0, 7, 1, 40},
        {[](HolesManager& holes) { holes.FindStore(Corn)->maxCount = 2'000'000'000; }, 0, 7, 1, 40},
        // No corn heap holds so much.
        {[](HolesManager& holes) { holes.FindStore(Corn)->maxCount = 99; }, 0, 7, 1, 40},
        // A save from before an update that brought a new store, or a new building.
        {[](HolesManager& holes) { holes.storageResources.erase(holes.storageResources.begin()); }, 0, 7, 1, 40},
        {[](HolesManager& holes) { holes.buildingsUpgradeState.pop_back(); }, 5, 7, 1, 40},
        // A save from before an update that took a store away.
        {[](HolesManager& holes) {
             holes.storageResources.push_back({Ring, 1, 5});
         },
         5, 7, 1, 40},
        {[](HolesManager& holes) { holes.FindBuilding(nest)->curUpgrade = 9; }, 5, 7, -1, 40},
        {[](HolesManager& holes) { holes.FindBuilding(nest)->curUpgrade = -2; }, 5, 7, -1, 40},
        // A save from before an update that gave the nest another number of levels keeps the level reached.
        {[](HolesManager& holes) { holes.FindBuilding(nest)->maxUpgrade = 1; }, 5, 7, 1, 40},
        {[](HolesManager& holes) {
             *holes.FindBuilding(nest) = {nest, 3, 3};
         },
         5, 7, 2, 40},
        {[](HolesManager& holes) { holes.buildingsUpgradeState[0].curUpgrade = -2; }, 5, 7, 1, 40},
        {[](HolesManager& holes) { holes.FindRepairable(nest)->curDurable = 500; }, 5, 7, 1, 100},
        {[](HolesManager& holes) { holes.repairableState.pop_back(); }, 5, 7, 1, 40},
    };
    for (const auto& [damage, corn, hay, nestLevel, durability] : cases) {
        SmallWorld world;
        world.Stock(Corn, 5);
        world.Stock(Hay, 7);
        Managers::holes->FindBuilding(nest)->curUpgrade = 1;
        Managers::holes->FindRepairable(nest)->curDurable = 40;
        // Taken before the damage, since some cases add or remove records and the lists must still
        // come back at their usual length.
        const size_t sizes[] = {Managers::holes->storageResources.size(), Managers::holes->buildingsUpgradeState.size(),
                                Managers::holes->repairableState.size()};
        // The live records are damaged, so that the save written next carries the damage into the
        // restart.
        damage(*Managers::holes);
        world.SaveAndRestart();
        EXPECT_EQ(world.Stored(Corn), corn);
        EXPECT_EQ(world.Stored(Hay), hay);
        EXPECT_EQ(Managers::holes->LevelOf(nest), nestLevel);
        // The maximum comes from the game's own data, whatever the save said.
        EXPECT_EQ(Managers::holes->FindBuilding(nest)->maxUpgrade, 2);
        EXPECT_EQ(Managers::holes->FindRepairable(nest)->curDurable, durability);
        EXPECT_EQ(Managers::holes->storageResources.size(), sizes[0]);
        EXPECT_EQ(Managers::holes->buildingsUpgradeState.size(), sizes[1]);
        EXPECT_EQ(Managers::holes->repairableState.size(), sizes[2]);
    }
}

TEST(GameConditions, AListHoldsWhenAllOfItCanBePaid)
{
    const SmallWorld world;
    StockForestFood({4, 6, 0});
    world.Stock(Branch, 5);
    Managers::player->levelingData.curLevel = 5;
    // Amounts of one payable type are added up: 3 and 3 branches need 6 where 5 are stored, and 6
    // and 5 food need 11 where 10 are. Levels are not spent, so 5 and 4 are each compared with
    // level 5 alone. An empty list holds.
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {"{Level: 5, Food: 10, Branch: 5, Coin: 0}", true},
        {"{Level: 6}", false},
        {"{Food: 11}", false},
        {"{Level: 5, Hay: 1}", false},
        {"[{type: Branch, value: 3}, {type: Branch, value: 3}]", false},
        {"[{type: Food, value: 6}, {type: Food, value: 5}]", false},
        {"[{type: Level, value: 5}, {type: Level, value: 4}]", true},
    };
    for (const auto& [text, holds] : cases) {
        GameConditionList list;
        // The text may be a map or a list of type and value; only the list form is used here to
        // repeat a type.
        ReadField(list, Node::Parse(text, "case"));
        EXPECT_EQ(Managers::holes->gameConditionChecker->CheckConditions(list), holds) << text;
    }
}

} // namespace
