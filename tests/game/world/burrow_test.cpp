/*
 * Covers the mouse's burrow: storing goods, eating from heaps, building entrances, nests and
 * statues, and the panel that lists what an upgrade needs. Most tests load a few objects into a
 * small world, set stock, level and position directly, call the builder or storage, and compare
 * what is left and shown. One test goes through keys and input flags instead, from picking up
 * items to a finished nest. The last builds everything with the shipped costs, to prove that no
 * upgrade asks for more than can be had.
 */
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/ui/building/building_panel.h"
#include "game/world/burrow/builders.h"
#include "game/world/burrow/nest.h"
#include "game/world/burrow/sites.h"
#include "game/world/burrow/storage.h"
#include "game/world/items/food.h"
#include "support/shipped_game.h"
#include "support/small_world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using enum ItemType;

// Reads the Item on the template itself and creates no object. The type needs a template of the
// same name that carries an Item, since the result is dereferenced unchecked.
const Item& Sample(ItemType type)
{
    return *Asset<Template>::Named(NameOf(type))->Peek<Item>();
}

int PiecesShown(const SmallWorld& world, const std::string& heap)
{
    return static_cast<int>(std::ranges::count_if(world.Target(heap + "/Pieces").Children(), &SceneObject::IsActive));
}

TEST(Storage, CountsDepositsWithTheStatuesBonusesUpToTheCapacity)
{
    SmallWorld world("Store: ForestStorage");
    int reported = 0;
    Oskren::Input::QuestEvent.Subscribe(
        &world, [&](QuestEventType, const QuestEventArgs& args) { reported += args.As<CollectQEA>()->value; });
    // Statues stay built for the rest of the test, so the cases without them come first. A
    // mushroom counts 2, but from 49 only 1 fits below the limit of 50. Cheese is not taken here
    // at all. With the statues corn rises from 1 to 3 and hay from 1 to 2, again cut off at 25.
    const struct {
        ItemType kind;
        bool haveStatues;
        int before, after;
    } cases[] = {
        {Branch, false, 0, 1}, {Corn, false, 0, 1},  {MushroomGood, false, 0, 2}, {MushroomGood, false, 49, 50},
        {Cheese, false, 0, 0}, {Hay, false, 25, 25}, {Corn, true, 0, 3},          {Hay, true, 0, 2},
        {Hay, true, 24, 25},   {Hay, true, 25, 25},
    };
    for (const auto& [kind, haveStatues, before, after] : cases) {
        SCOPED_TRACE(NameOf(kind) + " from " + std::to_string(before));
        if (haveStatues) {
            world.Build(ConstructionType::Forest_Tree_Statue);
            world.Build(ConstructionType::Forest_Velunor_Statue);
        }
        world.Stock(kind, before);
        // Cleared after stocking, so that only what the deposit itself reports is compared.
        reported = 0;
        EXPECT_EQ(world.The<Storage>().TryDeposit(Sample(kind)), after > before);
        EXPECT_EQ(world.Stored(kind), after);
        EXPECT_EQ(reported, after - before);
    }
    EXPECT_EQ(world.Number("ServiceManager.storageResBrought"), 1);
    // Only food enters the total: 50 mushrooms and 3 corn make 53, while the branch and the 25 hay
    // are left out.
    EXPECT_EQ(world.The<Text>("Total/Count").text, "53\\225");
}

TEST(Storage, AHeapShowsItsCountAndHandsOutTheSamePieceMealAfterMeal)
{
    SmallWorld world("Store: ForestStorage");
    StorageHeap& heap = world.The<StorageHeap>("Level1/MushroomGood");
    Managers::holes->AddResource(MushroomGood, 3);
    Managers::holes->AddResource(Hay, 7);
    // A mushroom piece stands for two, and an odd count is rounded up, so 3 shows two pieces.
    EXPECT_EQ(PiecesShown(world, "Level1/MushroomGood"), 2);
    EXPECT_EQ(world.The<Text>("Level1/Hay/Count").text, "7\\25");

    // The first meal takes two of the three and leaves 1, the second takes that last one. Each
    // time the eaten piece must be back at the heap's own position, ready to be handed out again.
    for (const int left : {1, 0}) {
        const Ref<Food> meal = heap.TryGetFood();
        meal->Pick(world.Mouse());
        Managers::player->StartRoutine(meal->Eating(1, [] {}));
        // Slightly longer than the meal's one second, so that it has ended before the checks.
        world.Wait(1.1f);
        EXPECT_EQ(heap.CurCount(), left);
        EXPECT_EQ(PiecesShown(world, "Level1/MushroomGood"), left);
        EXPECT_EQ(meal->Position(), heap.Position());
    }
    EXPECT_FALSE(heap.TryGetFood());
    // Undoing puts back 1, which is what the last meal took, although a full piece counts 2.
    heap.UndoGetFood();
    EXPECT_EQ(heap.CurCount(), 1);
}

TEST(Storage, AHeapsSignTurnsItsFrontToTheCameraWhereverTheMouseIs)
{
    using enum LocationType;
    SmallWorld world("Eye: { tag: MainCamera, Camera: {} }\nHeap: HayHeap");
    const SceneObject& sign = world.Target("Heap/Sign");
    const struct {
        LocationType where;
        Vec3 eye;
    } cases[] = {
        {ForestHole_Storage, {8, 4, 3}}, {ForestHole_Storage, {-3, 1, -9}}, {Forest, {-6, 5, 6}}, {House, {9, 2, -1}}};
    for (const auto& [where, eye] : cases) {
        world.Enter(where);
        world.Target("Eye").SetPosition(eye);
        world.Frame();
        // Its front is its -z: turned away across the ground, and tilted up as the camera stands higher.
        const Vec3 away = (eye - sign.Position()) * Vec3(-1, 1, -1);
        EXPECT_LT(Distance(sign.Forward(), Normalized(away)), 1e-4f) << NameOf(where) << " " << eye.x;
    }
}

TEST(Building, AnEntranceIsPaidForAppearsAndTakesTheMouseOutThroughIt)
{
    SmallWorld world(R"(
Tunnel: { extends: ForestTunnel1, at: [20, 0, 0], with: { model: item_twig, to: Meadow, outside: Mouth } }
Meadow: { extends: Arrival, at: [90, 0, 0] }
Mouth: {})");
    PlayerHoleBuilder& builder = world.The<PlayerHoleBuilder>();
    // Both handlers write to one string, so the order is checked along with the calls: the
    // entrance has a single level, and reaching the maximum is announced first.
    std::string events;
    builder.MaxUpgradeEvent.Subscribe(&world, [&] { events += "max "; });
    builder.UpgradeEvent.Subscribe(&world, [&] { events += "upgrade"; });
    world.Enter(LocationType::ForestHole_Lobby);
    world.Stock(Branch, 9);
    world.Stock(Corn, 17);
    EXPECT_TRUE(world.IsShown("Marker") && !world.IsShown("Preview") && !world.IsShown("Mouth"));

    world.MoveTo({20, 0, 0});
    EXPECT_TRUE(!world.IsShown("Marker") && world.IsShown("Preview"));
    // The stock already covers the price, so the level alone can be the reason for refusal here,
    // and the distance alone in the next attempt.
    EXPECT_FALSE(builder.TryUpgrade()) << "the level is too low";
    Managers::player->levelingData.curLevel = 5;
    world.MoveTo({0, 0, 0});
    EXPECT_FALSE(builder.TryUpgrade()) << "too far away";
    world.MoveTo({20, 0, 0});
    EXPECT_TRUE(builder.TryUpgrade());

    EXPECT_EQ(events, "max upgrade");
    // One payment of 8 branches and 15 corn has been taken from 9 and 17, so the two refused
    // attempts cost nothing.
    EXPECT_EQ(world.Stored(Branch), 1);
    EXPECT_EQ(world.Stored(Corn), 2);
    // Paying also moves the mouse to the Meadow arrival at x = 90 and changes its location to the
    // forest.
    EXPECT_EQ(world.Mouse().Position().x, 90);
    EXPECT_EQ(Managers::player->CurLocation(), LocationType::Forest);
    // After loading, the entrance must stand open without being built anew, and the building site
    // must be gone.
    world.SaveAndRestart();
    EXPECT_TRUE(world.IsShown("Mouth") && world.IsShown("Exit") && !world.IsShown("Site"));
}

TEST(Nest, WearsFallsApartAndIsRepairedStepByStep)
{
    SmallWorld world("Bed: { extends: ForestNest, Nest: { durabilityPerEnterExit: 4.75, durabilityPerSleep: 90 } }");
    Nest& nest = world.The<Nest>();
    PlayerNestBuilder& builder = world.The<PlayerNestBuilder>();
    const SceneObject& model = world.Target("Level1", Inactive::Include);
    world.Stock(Branch, 9);
    world.Stock(Hay, 9);
    world.Enter(LocationType::ForestHole_Lobby);
    world.Enter(LocationType::ForestHole_Bedroom);
    world.Sleep();
    // 100 less one 4.75 for entering the bedroom. Neither the lobby nor sleeping at an unbuilt
    // nest costs anything.
    EXPECT_EQ(nest.CurDurability(), 95.25) << "until it is built, only coming and going wears it";

    world.MoveTo({1, 0, 0});
    ASSERT_TRUE(builder.TryUpgrade());
    world.Sleep();
    EXPECT_TRUE(model.IsActive());
    world.Enter(LocationType::Forest);
    world.Sleep();
    // Building does not restore durability: 95.25 less 90 for the sleep is 5.25, and leaving takes
    // 4.75 more. The sleep out in the forest costs nothing. These values are exact in binary, so
    // plain equality works.
    EXPECT_EQ(nest.CurDurability(), 0.5);
    EXPECT_FALSE(model.IsActive());

    // Each repair adds 25, and the last is cut from 100.5 to 100; at full durability a further
    // repair is refused.
    for (const float durability : {25.5f, 50.5f, 75.5f, 100.0f}) {
        EXPECT_TRUE(builder.TryRepair());
        EXPECT_EQ(nest.CurDurability(), durability);
    }
    EXPECT_FALSE(builder.TryRepair());
    EXPECT_TRUE(model.IsActive());
    // Building took 3 of the 9 hay and the four repairs 1 each.
    EXPECT_EQ(world.Stored(Hay), 2);
}

TEST(Burrow, TheMouseStoresWhatItCarriesEatsFromAHeapAndBuildsItsNest)
{
    TestGame game(withManagers + R"(
Floor: { layer: Floor, BoxCollider: { size: [200, 2, 200], center: [0, -1, 0] } }
Player: Player
Store: ForestStorage
Bed: { extends: ForestNest, at: [0, 0, -40] }
Items:
  extends: ForestItemSpawner
  with:
    Corn: [[30, 0, 0]]
    Branch: [[40, 0, 0], [40, 0, 10], [40, 0, 20]]
    Hay: [[50, 0, 0], [50, 0, 10], [50, 0, 20]])");
    game.Wait(1);
    // The first pause lets the game notice what lies near the new place before the key is pressed,
    // the second gives the action time to finish.
    const auto pressAt = [&](Vec3 place, const std::string& key) {
        game.Run(fmt::format("place {} {} {}\nwait 0.3\nkey {}\nwait 1.5", place.x, place.y, place.z, key));
    };
    for (const ItemType kind : {Branch, Branch, Branch, Hay, Hay, Hay, Corn}) {
        // The list is looked up afresh for each trip, since an item already carried off no longer
        // lies there; at() throws if none is left.
        pressAt(SmallWorld::Lying(kind).at(0)->Position(), "E");
        pressAt({0, 0, 0}, "E");
    }
    EXPECT_EQ(SmallWorld::Stored(Corn), 1);
    // Leaves room for the corn to show an effect, as a full mouse could not rise any further.
    game.Run("set PlayerManager.curSatietyPercent 0.5");
    pressAt(game.Target("Level1/Corn").Position(), "R");
    EXPECT_EQ(SmallWorld::Stored(Corn), 0);
    EXPECT_GT(Managers::player->curSatietyPercent, 0.6);

    game.Run("place 0 0 -40\nwait 0.3");
    Oskren::Input::isNestUpgradePressed = true;
    game.Frame();
    EXPECT_TRUE(Managers::holes->IsNestIntact(ConstructionType::Forest_Bedroom_Nest));
    // The three branches and three hay brought in are exactly the price of the nest, so nothing is
    // left over.
    EXPECT_EQ(SmallWorld::Stored(Branch) + SmallWorld::Stored(Hay), 0);
}

TEST(BuildingPanel, ListsTheNextLevelsConditionsWithoutGaps)
{
    // Three rows stand ready for the two conditions described in conditionsInfo. The level row has
    // useCurValue off and so shows just the required value, while hay shows what is there against
    // what is needed.
    SmallWorld world(R"(
Statue: HeartStatue
Panel:
  Button: {}
  BuildingPanel:
    upgradeButton: .
    badConditionCol: "#FF0000"
    conditionsInfo: [{ type: Level, useCurValue: false, label: minimumLevelTxt }, { type: Hay, label: hayItemName }]
    conditionsUI: [{ mainObj: A, label: Label, value: A }, { mainObj: B, label: Label, value: B },
                   { mainObj: C, label: Label, value: C }]
  children: { A: Label, B: Label, C: Label, Label: Label })");
    world.Stock(Hay, 9);
    world.The<BuildingPanel>().SetupBuildingPanel(&world.The<ConstructionSite>());
    EXPECT_FALSE(world.The<Button>().interactable);
    EXPECT_EQ(world.The<Text>("A").text, "5");
    // No green is left in the red of badConditionCol, so 0 marks the unmet level and 1 the met hay
    // condition below.
    EXPECT_EQ(world.The<Text>("A").color.g, 0);
    EXPECT_EQ(world.The<Text>("B").text, "9/8");
    // Hay is sufficient, yet the button stays disabled, because one unmet condition is enough to
    // block the upgrade.
    EXPECT_EQ(world.The<Text>("B").color.g, 1);
    EXPECT_FALSE(world.Target("C", Inactive::Include).IsActive());
}

// With every store kept full, and no house object ever replaced, everything can be built to its last level.
TEST(ShippedCosts, LeaveNoDeadEnd)
{
    std::string objects = "Out: Arrival\nLoot: SpecialItemSpawner\n";
    for (const char* name :
         {"ForestStorage", "HouseStorage", "ForestNest", "HouseNest", "HeartStatue", "TreeStatue", "VelunorStatue",
          "WaterStorageStatue", "MoneybagStatue", "MousetrapStatue", "SpoungeDuckToyStatue", "ForestTunnel1",
          "ForestTunnel2", "ForestTunnel3", "ForestTunnel4", "WallHole1", "WallHole2"})
        objects += std::string(name) + ": " + name + "\n";
    SmallWorld world(objects);
    HolesManager& holes = *Managers::holes;
    Managers::player->levelingData.curLevel = 100;
    // ItemType values combine as bit flags: the loop gathers the special items here, so that
    // ~limited further down means everything else.
    ItemType limited = None;
    for (int kind = 0; kind < 7; ++kind) {
        const std::string entry = "SpecialItemSpawner.spawnItems." + std::to_string(kind);
        const auto type = static_cast<ItemType>(world.Number(entry + ".type"));
        // Each special item is given just once, in the amount its disableCount states; all the
        // buildings together have to manage with that.
        holes.AddResource(type, world.Number(entry + ".disableCount"));
        limited |= type;
    }

    for (const Ref<Building>& building : Scenes::FindComponents<Building>()) {
        // Ordinary goods are topped up before every attempt, because the previous upgrade spent
        // some. When TryUpgrade finally refuses, the building must be at its maxUpgrade; stopping
        // earlier means a price that cannot be met.
        do {
            world.Frame();
            holes.AddResources(10'000, ~limited);
        } while (IUpgradableBuildingExstension::TryUpgrade(*building));
        EXPECT_EQ(building->CurUpgrade(), holes.FindBuilding(building->Type())->maxUpgrade) << NameOf(building->Type());
    }
    EXPECT_EQ(holes.CurBuildCount(), holes.MaxBuildCount());

    for (const Ref<StorageHeap>& heap : Scenes::FindComponents<StorageHeap>(Inactive::Include)) {
        const int pieces = heap->Object().FindChild("Pieces")->ChildCount();
        // The pieces must add up to the capacity exactly. A mushroom heap for 50 therefore needs
        // 25 pieces, and a hay heap for 25 needs 25 as well.
        const int pointsEach = HasAny(heap->Type(), MushroomGood | Cheese | Bread) ? 2 : 1;
        EXPECT_EQ(pieces * pointsEach, heap->MaxCount()) << heap->Object().Path() << " must grow until it is full";
    }
}

} // namespace
