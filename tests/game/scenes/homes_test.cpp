// Life in and around the two burrows, on the shipped scenes. What would take an hour of carrying is handed over.

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/world_canvas.h"
#include "game/core/managers.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/ui/building/building_panel.h"
#include "game/ui/events/important_events_panel.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/sites.h"
#include "game/world/items/items_manager.h"
#include "game/world/season_manager.h"
#include "support/playthrough.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using enum ConstructionType;

int Stored(ItemType type)
{
    return Managers::holes->GetResourceCount(type);
}

// Offers every store its full maxCount, whatever it holds already. Building takes from the stores,
// so tests call this again before the next purchase; a player who has reached the level then gets
// only the goods.
void FillStoresAndGrowTo(int level)
{
    for (HolesManager::StorageRes& store : Managers::holes->storageResources)
        Managers::holes->AddResource(store.type, store.maxCount);
    LevelingData& leveling = Managers::player->levelingData;
    while (leveling.curLevel < level)
        leveling.ExpGain(leveling.maxExp);
}

// A heap keeps its pieces as children and switches them on as the store grows, so the active ones
// are counted and not the children as such. Only the heaps under Level1 are looked at.
int PiecesOn(Playthrough& game, const std::string& heap)
{
    return std::ranges::count_if(game.Target("Level1/" + heap + "/Pieces").Children(), &SceneObject::IsActive);
}

// Returns a reference into the manager, so a test can set the durability as well as read it. The
// result is used without a null check, so the forest nest must be known to the manager.
float& NestDurability()
{
    return Managers::holes->FindRepairable(Forest_Bedroom_Nest)->curDurable;
}

// Going by way of BedroomArrival makes this a fresh approach to the nest even if the mouse already
// stands beside it, as in the second of two sleeps in a row.
void SleepInNest(Playthrough& game)
{
    game.Play("set PlayerManager.curCheerfulPercent 0.2\nwalk-to BedroomArrival\nwalk-to ForestNest\ntap SleepButton");
}

} // namespace

TEST(Homes, FoodCarriedHomeGrowsAHeapThatCanBeEatenFrom)
{
    Playthrough game;
    for (const int trip : {1, 2}) {
        game.Fetch("Corn");
        EXPECT_TRUE(game.IsShown("Weather"));
        game.GoIn();
        EXPECT_FALSE(game.IsShown("Weather"));
        game.Play("walk-to ForestStorage\ntap PickDropButton");
        EXPECT_EQ(PiecesOn(game, "Corn"), trip);
        // After the second trip the mouse stays inside, because the checks that follow need the
        // storage.
        if (trip == 1)
            game.GoOut();
    }
    // The doubled backslash is one character, so the panel reads 2\100: two stored out of a
    // hundred.
    EXPECT_EQ(game.The<Text>("StorageFoodPanel/Count").text, "2\\100");

    // The mouse carries nothing here, so the meal comes out of the store, and the count goes from
    // 2 to 1.
    game.Play("set PlayerManager.curSatietyPercent 0.5\nwalk-to Level1/Corn\ntap EatButton\nwait 2");
    EXPECT_GT(Managers::player->curSatietyPercent, 0.52f);
    EXPECT_EQ(game.The<Text>("StorageFoodPanel/Count").text, "1\\100");

    game.ComeBackLater();
    EXPECT_EQ(PiecesOn(game, "Corn"), 1);
    EXPECT_FALSE(game.IsShown("StorageFoodPanel"));
}

TEST(Homes, AWallHidesTheSignsBehindIt)
{
    TestGame game(R"(
Eye: { tag: MainCamera, Camera: {} }
Wall: { layer: Floor, at: [0, 0, 5], BoxCollider: { size: [4, 4, 1] } }
Sign: { extends: HeapSign, at: [0, 0, 10], with: { piece: item_hay } })");
    EXPECT_FALSE(game.The<WorldCanvas>().Frame());
    // The wall reaches 2 to each side and stands halfway to the sign. From the eye at the origin,
    // the line to x = 5, z = 10 passes the wall's depth of 4.5 to 5.5 at x = 2.25 to 2.75, just
    // clear of its edge, while the line to x = 0 runs straight into it.
    game.Target("Sign").SetPosition({5, 0, 10});
    EXPECT_TRUE(game.The<WorldCanvas>().Frame());
}

TEST(Homes, TheNestIsBuiltUpgradedWornOutAndRepaired)
{
    Playthrough game;
    game.GoIn();
    game.Play("walk-to ForestNest\ntap BuildNest\nwait 0.3");
    EXPECT_ANY_THROW(game.Run("tap UpgradeBuildingButton")) << "nothing is stored yet";
    game.Play("tap BuildWindow/Close");

    FillStoresAndGrowTo(15);
    game.Play("wait 0.1\ntap BuildNest\nwait 0.3\ntap UpgradeBuildingButton");
    EXPECT_TRUE(game.IsShown("ForestNest/Level1"));
    game.Play("tap UpgradeNest\nwait 0.3\ntap UpgradeBuildingButton");
    EXPECT_TRUE(game.IsShown("ForestNest/Level2"));

    // The two levels have been paid from the stores, so they are filled again for the repairs to
    // come.
    FillStoresAndGrowTo(15);
    // A sleep wears the nest by 10. The first takes 17.5 down to 7.5 and leaves it standing; the
    // second needs more than is left, so the nest is worn out.
    NestDurability() = 17.5f;
    SleepInNest(game);
    EXPECT_EQ(game.The<Text>("StandingNest/Figure").text, "7.5/100");
    SleepInNest(game);
    EXPECT_FALSE(game.IsShown("ForestNest/Level2"));
    EXPECT_FALSE(game.IsShown("RepairMarker")) << "the panel has taken its place";
    game.Play("walk-to BedroomArrival");
    EXPECT_TRUE(game.IsShown("RepairMarker"));
    game.Play("walk-to ForestNest");

    // Each repair costs one hay and adds 25, so two of them bring the worn-out nest from 0 to 50.
    const int hay = Stored(ItemType::Hay);
    game.Play("tap RebuildNest\nwait 0.3\ntap RepairButton\ntap RepairButton\ntap RepairWindow/Close");
    EXPECT_EQ(game.The<Text>("StandingNest/Figure").text, "50/100");
    EXPECT_EQ(Stored(ItemType::Hay), hay - 2);

    game.ComeBackLater();
    EXPECT_TRUE(game.IsShown("ForestNest/Level2"));
    EXPECT_NEAR(NestDurability(), 50, 0.5f);
    EXPECT_TRUE(game.IsShown("RepairMarker"));
}

TEST(Homes, BesideAWornNestAButtonOpensTheRepairWindowUntilNoWholeRepairIsLeft)
{
    // An empty way stands for the forest's own burrow, entered with GoIn; the other row first
    // walks to the cottage and changes scene. Each row gets a Playthrough of its own, so the
    // second does not inherit the first one's stores or nest.
    const struct {
        const char* way;
        const char* nest;
        ConstructionType type;
    } burrows[] = {
        {"", "ForestNest", Forest_Bedroom_Nest},
        {"walk-to ToCottage\ntap SceneChangeGroup\nuntil-scene House\nwait 0.5", "HouseNest", House_Bedroom_Nest},
    };
    for (const auto& [way, nest, type] : burrows) {
        SCOPED_TRACE(nest);
        Playthrough game;
        if (*way)
            game.Play(way);
        else
            game.GoIn();
        FillStoresAndGrowTo(1);
        game.Play(std::string("walk-to ") + nest + "\ntap BuildNest\nwait 0.3\ntap UpgradeBuildingButton");
        game.Play("walk-to BedroomArrival");
        // At 40 there is room for two whole repairs of 25, to 65 and then to 90. A third would go
        // past the nest's limit, and that is when the button has to disappear.
        Managers::holes->FindRepairable(type)->curDurable = 40;

        const Vec3 middle = game.Target(nest).Position();
        // A point 4.3 from the nest's middle, on the line towards the mouse. As the mouse has just
        // walked to BedroomArrival, the point lies on the side from which the nest is approached.
        const Vec3 beside = middle + Normalized(game.Mouse().Position() - middle) * 4.3f;
        game.Play(fmt::format("place {} {} {}\nwait 0.2", beside.x, beside.y, beside.z));
        EXPECT_TRUE(game.IsShown("OpenRepairWindowButton/Shown"));
        game.Play("tap OpenRepairWindowButton\nwait 0.3\ntap RepairButton\ntap RepairWindow/Close");
        EXPECT_EQ(Managers::holes->FindRepairable(type)->curDurable, 65);
        EXPECT_TRUE(game.IsShown("OpenRepairWindowButton/Shown")) << "a whole repair still fits";
        game.Play("tap OpenRepairWindowButton\nwait 0.3\ntap RepairButton\ntap RepairWindow/Close");
        EXPECT_EQ(Managers::holes->FindRepairable(type)->curDurable, 90);
        EXPECT_FALSE(game.IsShown("OpenRepairWindowButton/Shown"));
        EXPECT_TRUE(game.IsShown("NestPanel/StandingNest")) << "the panel still repairs the rest";
    }
}

TEST(Homes, AStatueGivesItsBonusAndATunnelANewWayIn)
{
    Playthrough game;
    game.GoIn();
    FillStoresAndGrowTo(15);
    // Read before the statue is built, so that the ratio below shows the bonus alone: maximum
    // health doubles.
    const float health = game.The<PlayerDamageTaker>().MaxHealth();
    game.Play("walk-to HeartStatue\ntap OpenBuildingWindowButton\nwait 0.3\ntap UpgradeBuildingButton");
    EXPECT_NEAR(game.The<PlayerDamageTaker>().MaxHealth() / health, 2, 0.1f);
    EXPECT_FALSE(game.IsShown("OpenBuildingWindowButton/Shown"));

    FillStoresAndGrowTo(15);
    // Finishing the tunnel carries the mouse through it at once, which is why it is expected near
    // the mouth without a tap on TeleportButton. The way back does need the tap.
    game.Play("walk-to ForestTunnel1\ntap OpenBuildingWindowButton\nwait 0.3\ntap UpgradeBuildingButton");
    EXPECT_LT(Distance(game.Mouse().Position(), game.Target("Tunnel1Mouth").Position()), 8);
    game.Play("walk-to Tunnel1Mouth\ntap TeleportButton");
    EXPECT_EQ(Managers::player->CurLocation(), LocationType::ForestHole_Lobby);

    // After the restart the same spot offers TeleportButton and not the building window, which
    // shows that the tunnel was saved as built.
    game.ComeBackLater();
    EXPECT_TRUE(game.IsShown("HeartStatue/Model"));
    game.Play("walk-to ForestTunnel1\ntap TeleportButton");
    EXPECT_LT(Distance(game.Mouse().Position(), game.Target("Tunnel1Mouth").Position()), 8);
}

TEST(Homes, ATripToTheCottageBringsACoinAndTheWayBackGoldCheese)
{
    Playthrough game;
    game.Play("walk-to ToCottage\ntap SceneChangeGroup\nuntil-scene House\nwait 0.5");
    game.GoOut();
    game.Fetch("Coin");
    game.GoIn();
    game.Play("walk-to HouseStorage\ntap PickDropButton");
    EXPECT_EQ(Stored(ItemType::Coin), 1);

    game.GoOut();
    // The wait after the cancel is as long as a whole gnawing. If the cancelled one went on, the
    // item would be used up by then and the second tap would find no button.
    game.Play("walk-to RuinItem\ntap RuinButton\nwait 0.5\ntap CancelButton\nwait 2.5\ntap RuinButton");
    const LevelingData& leveling = Managers::player->levelingData;
    // Pairs compare the level first and the experience second, so a level gained counts as
    // progress even if the experience starts again from a lower figure: (2, 5) is greater than (1,
    // 90). The pair holds copies, so the earlier one does not change with the player.
    const auto experience = [&] { return std::pair(leveling.curLevel, leveling.curExp); };
    const auto beforeGnawing = experience();
    game.Play("wait 2.5");
    EXPECT_GT(experience(), beforeGnawing);
    EXPECT_FALSE(game.IsShown("RuinButton/Shown"));

    game.GoIn();
    game.Play("walk-to WayToForest\ntap SceneChangeGroup\nuntil-scene ForestSummer\nwait 0.5");
    EXPECT_LT(Distance(game.Mouse().Position(), game.Target("FromCottage").Position()), 1);
    // Walking up to the cheese is enough to collect it; no button is tapped.
    game.Play("walk-to SpecialCheese");
    EXPECT_EQ(Managers::items->CurGoldCheese(), 1);

    game.ComeBackLater();
    EXPECT_EQ(Managers::items->CurGoldCheese(), 1);
    EXPECT_EQ(Stored(ItemType::Coin), 1);
}

TEST(Homes, WinterComesWithSleepAndIsColdOutside)
{
    Playthrough game;
    EXPECT_FALSE(game.IsShown("HeatBar/Shown"));
    game.GoIn();
    // The season's timer is moved on by hand, and the sleep that follows is what brings the winter
    // scene. The field is addressed by its name as spelled in the manager.
    game.Play("set SeasonManager.curSeasonCoolodwn 5000");
    int wakings = 0;
    // Subscribed before the sleep, on the panel of the scene that is about to be left, so only an
    // event raised there is counted.
    game.The<ImportantEventsPanel>().SleepEndEvent.Subscribe(&game, [&] { ++wakings; });
    SleepInNest(game);
    game.Play("until-scene ForestWinter\nwait 0.5");
    EXPECT_EQ(wakings, 1) << "the sleep's window, after which the family shows its haul, ends before the scene does";
    EXPECT_TRUE(game.IsShown("HeatBar/Shown"));

    game.GoOut();
    game.Play("walk-to SnowHeap");
    const float heat = Managers::player->curHeatPercent;
    game.Play("tap DiggButton\nwait 2.5");
    EXPECT_LT(Managers::player->curHeatPercent, heat - 0.05f);
    EXPECT_FALSE(game.IsShown("DiggButton/Shown"));

    // With 0.02 of heat left, the cold uses it up within the wait and then eats into health. Back
    // in the burrow, the heat climbs again without any further action.
    game.Play("set PlayerManager.curHeatPercent 0.02\nwait 12");
    EXPECT_LT(Managers::player->curHealthPercent, 0.95f);
    game.GoIn();
    game.Play("wait 10");
    EXPECT_GT(Managers::player->curHeatPercent, 0.15f);

    game.ComeBackLater();
    EXPECT_EQ(Scenes::ActiveName(), "ForestWinter");
}

TEST(Homes, TheBuildWindowHasAPictureAndARowForEachCostOfEveryLevel)
{
    for (const char* scene : {"ForestSummer", "House"}) {
        ShippedGame game(scene);
        // Held by reference and emptied before each setup, so a picture left from the level before
        // cannot pass for a new one.
        Sprite& picture = game.The<Image>("Showcase/Building").sprite;
        const auto sites = Scenes::Root().GetComponentsInChildren<ConstructionSite>(Inactive::Include);
        ASSERT_FALSE(sites.empty());
        for (ConstructionSite* site : sites) {
            IUpgradableBuilding& building = *site->upgradableBuilding;
            // The upgrade number is raised directly, without paying, so every level is reached
            // whatever the stores hold. A site with no next level is passed over.
            for (; site->HasNextLevel(); building.SetCurUpgrade(building.CurUpgrade() + 1)) {
                SCOPED_TRACE(site->Object().Path() + " from level " + std::to_string(building.CurUpgrade()));
                picture = {};
                game.The<BuildingPanel>().SetupBuildingPanel(site);
                EXPECT_TRUE(picture.IsPicture());
                const size_t costs = IUpgradableBuildingExstension::NextConditions(building)->conditions.size();
                // The row's number is the number of conditions, so three costs need Row3. Inactive
                // objects are searched too, so a row that was not switched on is still found and
                // fails the check itself.
                EXPECT_TRUE(game.Target("BuildWindow/Row" + std::to_string(costs), Inactive::Include).IsActiveSelf());
            }
        }
    }
}
