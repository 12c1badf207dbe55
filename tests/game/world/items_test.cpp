/*
 * Runs items, gifts, treasures, gnawable things and snow heaps through their lives in small worlds
 * written as scene text. The tests move the mouse, let game time pass, and then look at what lies
 * about, whether it can be seen and touched, and what a restart brings back. Many waits and
 * distances are placed just on either side of a limit, so a change to a timing or a range in the
 * game has to be matched here.
 */
#include "engine/graphics/gizmo.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/collider.h"
#include "game/family/family_manager.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/chores/snow_heap.h"
#include "game/world/items/food.h"
#include "game/world/items/gift.h"
#include "game/world/items/items_manager.h"
#include "game/world/items/special_cheese.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

namespace {

using enum ItemType;

// The places are pasted into an unfinished inline map that the next piece closes, so they must be
// a complete list in brackets. The spawn interval is fixed at 10 seconds, which the waits in the
// tests count on.
std::string AcornsAt(const std::string& places, int fewest = 1, int most = 1)
{
    return R"(
Acorns:
  extends: Spawner
  children: { Points: { extends: SpawnPoints, with: { places: )"
        + places + R"( } } }
  ItemSpawner:
    objectPool: Pool
    spawnItems: [{ prefab: Corn, spawnPointsParent: Points, nextSpawnInterval: 10, minItemsCount: )"
        + std::to_string(fewest) + ", maxItemsCount: " + std::to_string(most) + " }]";
}

// Judges by the first collider found on the thing or below it, and needs there to be one.
bool IsTouchable(const Component& thing)
{
    return thing.GetComponentInChildren<Collider>()->IsLive();
}

TEST(ItemSpawner, StocksThePointsInRangeUpToTheMaximumWhileTheMouseIsOutside)
{
    // Five points can be used and the sixth, at 101, is too far, so it is the maximum of 4 that
    // stops the stocking and not a lack of points. The minimum of 2 is there from the start.
    SmallWorld world(AcornsAt("[[10, 0, 0], [20, 0, 0], [30, 0, 0], [40, 0, 0], [50, 0, 0], [101, 0, 0]]", 2, 4));
    EXPECT_EQ(world.Lying(Corn).size(), 2u);

    world.Enter(LocationType::ForestHole_Lobby);
    // Three intervals pass indoors without a new item.
    world.Wait(30);
    EXPECT_EQ(world.Lying(Corn).size(), 2u);

    world.Enter(LocationType::Forest);
    world.Wait(11);
    EXPECT_EQ(world.Lying(Corn).size(), 3u);
    // Time for four more items, of which the maximum lets one appear.
    world.Wait(40);
    EXPECT_EQ(world.Lying(Corn).size(), 4u);
    for (const Ref<Item>& acorn : world.Lying(Corn))
        EXPECT_LT(acorn->Position().x, 100);
}

TEST(ItemSpawner, APickedPointRestsOnceItsItemIsUsedAndThenGetsTheSameObjectBack)
{
    SmallWorld world(AcornsAt("[[10, 0, 0]]"));
    const Ref<Item> acorn = world.Lying(Corn).at(0);
    acorn->Pick(world.Mouse());
    // Longer than a point's rest, which by the checks below ends between 55 and 65 seconds after
    // the item is used. If the rest began at the pick, the acorn would be back too early.
    world.Wait(70);
    acorn->SelfDestroy();

    world.Wait(55);
    EXPECT_TRUE(world.Lying(Corn).empty());
    world.Wait(10);
    // Compares references, so a new acorn in the same place would not do. Position, scale and
    // collider are checked as well, because the reused object must not keep what being carried and
    // used did to it.
    EXPECT_EQ(world.Lying(Corn), std::vector{acorn});
    EXPECT_EQ(acorn->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(acorn->Object().LocalScale().x, 1);
    EXPECT_TRUE(IsTouchable(*acorn));
}

TEST(Gizmos, MarkSpawnPointsZonesAndTeleportsInPlay)
{
    // Every marker must have a line end within 1 of [40, 0, 0], and the places are chosen for
    // that: an area at 60 with radius 20 has its edge at 40, the trigger at [45, 5, 5] has a
    // corner there, and the teleport's line leads to Far.
    for (const char* thing : {"extends: ForestItemSpawner, with: { Hay: [[40, 0, 0]] }",
                              "extends: FlowerSpawner, with: { places: [[40, 0, 0]] }",
                              "extends: SpecialItemSpawner, with: { Coin: [[40, 0, 0]] }",
                              "extends: GnawableSpawner, with: { Gnawable1: [[40, 0, 0]] }",
                              "extends: ExploreArea, at: [60, 0, 0], with: { radius: 20 }",
                              "extends: LocationTrigger, at: [45, 5, 5]", "extends: Teleport, with: { to: Far }"}) {
        SmallWorld world(std::string("Far: { at: [40, 0, 0] }\nThing: { ") + thing + " }");
        const auto isThere = [](const GizmoLines::End& end) { return Distance(end.position, Vec3(40, 0, 0)) < 1; };
        EXPECT_TRUE(std::ranges::any_of(GizmoLines::OfScene().ends, isThere)) << thing;
    }
}

TEST(Item, IsHiddenAndThenRemovedAsTheMouseGoesAway)
{
    SmallWorld world(AcornsAt("[[0, 0, 0]]"));
    Item& acorn = *world.Lying(Corn).at(0);
    // One acorn goes through the whole walk, so the order counts. It is hidden between 59 and 61,
    // shown again at 20, and taken away between 104 and 106; removal has to come last.
    const struct {
        float distance;
        bool isShown, exists;
    } walk[] = {{59, true, true}, {61, false, true}, {20, true, true}, {104, false, true}, {106, false, false}};
    for (const auto& [distance, isShown, exists] : walk) {
        SCOPED_TRACE(distance);
        world.MoveTo({distance, 0, 0});
        world.Wait(2.1f);
        EXPECT_EQ(acorn.Rend().IsLive(), isShown);
        EXPECT_EQ(IsTouchable(acorn), isShown);
        EXPECT_EQ(acorn.Object().IsActive(), exists);
    }
}

TEST(Item, DroppedInABurrowItOnlyRunsOutOfTime)
{
    // Both acorns are left 200 away from the mouse. The one dropped in the forest is gone within
    // 14 seconds because of the distance, while the one dropped in the burrow lasts until its time
    // runs out, before 15.5 seconds.
    for (const LocationType where : {LocationType::Forest, LocationType::ForestHole_Lobby}) {
        SmallWorld world(AcornsAt("[[0, 0, 0]]"));
        Item& acorn = *world.Lying(Corn).at(0);
        acorn.Pick(world.Mouse());
        world.Enter(where);
        acorn.Drop();
        world.Enter(LocationType::Forest);
        world.MoveTo({200, 0, 0});
        world.Wait(14);
        EXPECT_EQ(acorn.Object().IsActive(), where != LocationType::Forest);
        world.Wait(1.5f);
        EXPECT_FALSE(acorn.Object().IsActive());
    }
}

TEST(Food, AStoppedMealLeavesItWholeAndAFinishedOneUsesItUp)
{
    SmallWorld world("Snack: { extends: Berry, scale: 2 }");
    const Ref<Food> berry = world.The<Food>();
    int meals = 0;
    const auto eatFor = [&](float seconds) {
        Managers::player->StartRoutine(berry->Eating(1, [&] { ++meals; }));
        world.Wait(seconds);
    };
    berry->Pick(world.Mouse());
    eatFor(0.5f);
    // Halfway through a meal of 1 second the food has shrunk to about half the size it has when
    // carried.
    EXPECT_NEAR(berry->Object().LocalScale().x, berry->PickedScale() / 2, 0.03);
    berry->StopEating();
    // Runs past the moment the stopped meal would have ended, so a meal that went on unnoticed
    // would show in the scale here and in the count of meals below.
    world.Wait(1);
    EXPECT_EQ(berry->Object().LocalScale().x, berry->PickedScale());
    berry->Drop();
    // The scale from the scene text returns on dropping; PickedScale holds only while the berry is
    // carried.
    EXPECT_EQ(berry->Object().LocalScale().x, 2);

    berry->Pick(world.Mouse());
    eatFor(1.1f);
    EXPECT_EQ(meals, 1);
    EXPECT_FALSE(berry->Object().IsActive());
}

TEST(GiftSpawner, FillsEveryPointForCourtingAndKeepsTheOldestAfterTheWedding)
{
    SmallWorld world("Gifts: { extends: FlowerSpawner, with: { places: "
                     "[[5, 0, 0], [300, 0, 0], [310, 0, 0], [320, 0, 0], [330, 0, 0]] } }");
    EXPECT_EQ(world.Lying(Flower).size(), 1u);

    // Experience is given until courting is allowed, so the loop relies on a level being reachable
    // at which it is.
    while (!Managers::family->CanHaveWife())
        Managers::player->levelingData.ExpGain(100);
    world.Wait(5);
    EXPECT_EQ(world.Lying(Flower).size(), 5u);

    bool isForgotten = false;
    // The newest gift is among those removed, and its listeners must hear of it, or they would
    // hold on to a gift that is gone.
    world.Lying(Flower).back()->DestroyEvent.Subscribe(&world, [&] { isForgotten = true; });
    world.The<GiftSpawner>().UnspawnExcessGifts();
    EXPECT_TRUE(isForgotten);
    ASSERT_EQ(world.Lying(Flower).size(), 3u);
    // The gifts at 5, 300 and 310 came first and stay; those at 320 and 330 go.
    EXPECT_EQ(world.Lying(Flower).back()->Position().x, 310);
}

TEST(SpecialItems, ReturnWhenLeftLyingAndRunOutForGood)
{
    // The saved state holds one flag for each point of a kind, so the four handkerchiefs need a
    // list of four and the sponge a list of one.
    SmallWorld world(
        "Loot: { extends: SpecialItemSpawner, with: { Spounge: [[200, 0, 0]], "
        "Handkerchief: [[1, 0, 0], [2, 0, 0], [3, 0, 0], [4, 0, 0]] } }",
        "ItemsManager: { specialItemsUsingState: [[], [false, false, false, false], [false], [], [], [], []] }");
    Item& sponge = *world.Lying(Spounge).at(0);
    // The sponge goes back to its point both when the mouse stays beside it and when the mouse is
    // 150 away.
    for (const float mouseAway : {0.0f, 150.0f}) {
        world.MoveTo({199, 0, 0});
        world.Wait(2);
        sponge.Pick(world.Mouse());
        sponge.Drop();
        world.MoveTo({199 - mouseAway, 0, 0});
        world.Wait(17);
        EXPECT_EQ(sponge.Position(), Vec3(200, 0, 0)) << "with the mouse " << mouseAway << " away";
    }

    // Uses up the one at 2. After the restart the second in the list is the one at 3, so the save
    // remembers which point was used and not just how many.
    world.Lying(Handkerchief).at(1)->SelfDestroy();
    world.SaveAndRestart();
    ASSERT_EQ(world.Lying(Handkerchief).size(), 3u);
    EXPECT_EQ(world.Lying(Handkerchief)[1]->Position().x, 3);

    world.Lying(Handkerchief)[0]->SelfDestroy();
    EXPECT_TRUE(Managers::items->IsSpecialItemActive(Handkerchief));
    // The third use exhausts the kind, and the fourth handkerchief disappears though nobody used
    // it. After two uses the kind was still active.
    world.Lying(Handkerchief)[0]->SelfDestroy();
    world.Frame();
    EXPECT_TRUE(world.Lying(Handkerchief).empty());
    world.SaveAndRestart();
    EXPECT_TRUE(world.Lying(Handkerchief).empty());
    EXPECT_FALSE(Managers::items->IsSpecialItemActive(Handkerchief));

    Managers::items->specialItemsUsingState.pop_back();
    world.SaveAndRestart();
    EXPECT_EQ(world.Lying(Handkerchief).size(), 4u) << "a state made for other points is dropped";
}

// Coins lie in two groups. The first group of a kind says how many used ones exhaust it, and exhausting it takes
// every coin, of either group.
TEST(SpecialItems, AKindInTwoGroupsRunsOutByTheFirstGroupsCount)
{
    // In the first case a far coin is used and the far count of 1 is reached, but that count has
    // no say. In the third, one near and one far coin are used, and the near count of 2 is still
    // not reached, so uses in the two groups are not added together.
    const struct {
        int nearCount, farCount;
        bool useNear, useFar, exhausted;
    } cases[] = {
        {2, 1, false, true, false},
        {1, 5, true, false, true},
        {2, 5, true, true, false},
    };
    for (const auto& c : cases) {
        SmallWorld world(R"(
Loot:
  extends: Spawner
  SpecialItemSpawner:
    objectPool: Pool
    spawnItems:
      - { type: Coin, prefab: Coin, spawnPointsParent: Near, disableCount: )"
                         + std::to_string(c.nearCount) + R"( }
      - { type: Coin, prefab: Coin, spawnPointsParent: Far, disableCount: )"
                         + std::to_string(c.farCount) + R"( }
  children:
    Near: { extends: SpawnPoints, with: { places: [[1, 0, 0], [2, 0, 0]] } }
    Far: { extends: SpawnPoints, with: { places: [[3, 0, 0], [4, 0, 0]] } }
)");
        // Gives an empty reference when no coin lies there; the callers use the result at once, so
        // they ask only for coins not yet used.
        const auto coinAt = [&](float x) {
            for (const Ref<Item>& coin : world.Lying(Coin)) {
                if (coin->Position().x == x)
                    return coin;
            }
            return Ref<Item>();
        };
        if (c.useNear)
            coinAt(1)->SelfDestroy();
        if (c.useFar)
            coinAt(3)->SelfDestroy();
        world.Frame();
        const size_t used = (c.useNear ? 1 : 0) + (c.useFar ? 1 : 0);
        EXPECT_EQ(world.Lying(Coin).size(), c.exhausted ? 0 : 4 - used)
            << c.nearCount << " near and " << c.farCount << " far";
        EXPECT_EQ(Managers::items->IsSpecialItemActive(Coin), !c.exhausted);
    }
}

TEST(GoldCheese, StaysCollected)
{
    SmallWorld world("Gold: { extends: GoldCheeseSpawner, with: { places: [[10, 0, 0], [59, 0, 0], [61, 0, 0]] } }",
                     "ItemsManager: { goldCheeseState: [true, true, true] }");
    world.The<SpecialCheese>().PickCheese();
    world.SaveAndRestart();
    world.Wait(1.1f);
    EXPECT_EQ(Managers::items->CurGoldCheese(), 1);
    EXPECT_EQ(Managers::items->MaxGoldCheese(), 3);

    // The pieces left stand at 59 and 61, on either side of the distance at which a piece is
    // shown.
    const auto pieces = Scenes::FindComponents<SpecialCheese>();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces[0]->Object().Child(0).IsActive());
    EXPECT_FALSE(pieces[1]->Object().Child(0).IsActive());
    pieces[1]->PickCheese();
    // A flag belongs to a point and true means not yet collected. Picking the piece at 61 clears
    // the third flag, even though it is the second piece left.
    EXPECT_EQ(Managers::items->goldCheeseState, (std::vector{false, true, false}));
}

TEST(RuinItem, IsRuinedOnlyByAWholeGnawingAndComesBackIntact)
{
    SmallWorld world("Things: { extends: GnawableSpawner, with: { Gnawable3: [[5, 0, 0]] } }");
    RuinItem& thing = world.The<RuinItem>();
    int successes = 0;
    const auto gnawFor = [&](float seconds) {
        Managers::player->StartRoutine(thing.Ruining(2, [&](RuinItem&) { ++successes; }));
        world.Wait(seconds);
    };
    // Stops short of the 2 seconds needed. The thing cannot be touched while it is being gnawed,
    // and undoing must give its collider back without counting a success.
    gnawFor(1.5f);
    EXPECT_FALSE(IsTouchable(thing));
    thing.UndoRuining();
    world.Wait(1);
    EXPECT_TRUE(IsTouchable(thing));
    EXPECT_EQ(successes, 0);

    gnawFor(2.1f);
    // Gnawing a thing that is already ruined must not report a second success.
    gnawFor(2.1f);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(thing.Object().FindChild("Ruined")->IsActive());
    world.Wait(13.5f);
    EXPECT_FALSE(thing.IsRuined());
    EXPECT_TRUE(thing.Object().FindChild("Intact")->IsActive());
}

TEST(SnowHeap, RisesOnlyAwayFromTheMouseAndSinksWhenDug)
{
    SmallWorld world("Snow: { extends: SnowHeapSpawner, with: { places: [[20, 0, 0]] } }");
    SnowHeap& heap = world.The<SnowHeap>();
    const SceneObject& body = heap.Object().Child(0);
    world.Wait(1.1f);
    EXPECT_NEAR(body.Position().y, 0, 1e-3);

    world.MoveTo({14, 0, 0});
    float depthAtTheEnd = 0;
    // The depth is read inside the callback, at the moment the digging ends, because the heap is
    // inactive by the time the wait is over.
    Managers::player->StartRoutine(heap.Digging(2, [&] { depthAtTheEnd = -body.Position().y; }));
    world.Wait(5);
    EXPECT_NEAR(depthAtTheEnd, 2.2, 1e-3);
    EXPECT_FALSE(heap.Object().IsActive());
    // From 6 away the heap stayed down for the rest of the wait; at 8 away it may rise again.
    world.MoveTo({12, 0, 0});
    EXPECT_TRUE(IsTouchable(heap));
}

} // namespace
