/*
 * Checks what the mouse itself does: carrying, eating, gnawing, digging, travelling and wearing a
 * skin. Each test builds a small playground around the start, drives it with keys or input flags,
 * and compares experience, needs, stores and carried items. Timing is part of the checks: a look
 * shortly before and after the end of an action shows that its effect comes when it is finished.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/model_renderer.h"
#include "engine/sound/sound_source.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/actions/player_digger.h"
#include "game/player/actions/player_picker.h"
#include "game/player/actions/player_ruiner.h"
#include "game/player/brain/player_brain.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/needs/player_eater.h"
#include "game/player/player_hide.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/food.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

using Oskren::Input;

namespace {

float Experience()
{
    return Managers::player->levelingData.curExp;
}

std::string Carried(PlayerGame& game)
{
    const Ref<Item> item = game.The<PlayerPicker>().PickedItem();
    // An empty name means that nothing is carried, so tests can compare one string in both cases.
    return item ? item->Object().Name() : "";
}

} // namespace

TEST(Carrying, PicksTheNearestEatsTheFirstAndForgetsWhatVanishes)
{
    PlayerGame game(R"(
First: { extends: Corn, at: [0, 0, 4] }
Twig: { extends: Branch, at: [0, 0, 5] }
Second: { extends: Berry, at: [0, 0, 5.5] }
Third: { extends: Berry, at: [20, 0, 0] }
)");
    // After the walk the twig is nearest and is picked up although the corn came first on the way.
    game.Run("key W 0.5\nkey E");
    EXPECT_EQ(Carried(game), "Twig");
    game.Run("key R");
    // A twig is not food, so R must not start a meal while it is carried.
    EXPECT_FALSE(game.The<PlayerBrain>().IsCommandExecuting());
    // E puts the twig down, and R then takes the corn, the first food met, into the paws by
    // itself.
    game.Run("key E\nkey R");
    EXPECT_EQ(Carried(game), "First");

    // The wait lets the corn be finished. The berry is then picked up, carried for a second and
    // dropped.
    game.Run("wait 1.1\nplace Second\nkey E\nkey W 1\nkey E");
    EXPECT_TRUE(game.The<PlayerEater>().HaveNearFood());
    // Dropped items vanish after a while, and both the eater and the picker have to drop them from
    // their lists of near things.
    game.Wait(15.2f);
    EXPECT_FALSE(game.The<PlayerEater>().HaveNearFood());
    EXPECT_FALSE(game.The<PlayerPicker>().CanPick());

    game.Run("place Third");
    ASSERT_TRUE(game.The<PlayerPicker>().CanPick());
    game.The<Item>("Third").SelfDestroy(); // never picked, so never dropped
    // Gives the removal one frame to reach both lists.
    game.Frame();
    EXPECT_FALSE(game.The<PlayerEater>().HaveNearFood());
    EXPECT_FALSE(game.The<PlayerPicker>().CanPick());
}

TEST(Eating, HoldsTheMouseStillAndCountsOnlyWhenFinished)
{
    const struct {
        std::string food;
        float satiety, health;
    } cases[] = {{"Corn", 0.64f, 0.55f}, {"MushroomBad", 0.55f, 0.3f}};
    for (const auto& each : cases) {
        PlayerGame game("Meal: " + each.food);
        PlayerManager& player = *Managers::player;
        player.curSatietyPercent = player.curHealthPercent = 0.5f;
        int interruptions = 0;
        game.The<PlayerBrain>().commandInterruptEvent.Subscribe(&game, [&] { ++interruptions; });

        // Walking and jumping are ignored during the meal; Escape ends it but leaves the food in
        // the paws.
        game.Run("key R\nkey W 0.3\nkey Space 0.3\nkey Escape");
        EXPECT_LT(Length(game.Mouse().Position()), 0.01f);
        EXPECT_EQ(Carried(game), "Meal");
        // The second meal starts from the beginning. At 0.8 seconds nothing has been credited, and
        // at 1.1 it is complete.
        game.Run("key R\nwait 0.8");
        EXPECT_EQ(Experience(), 0);
        game.Wait(0.3f);
        EXPECT_FLOAT_EQ(player.curSatietyPercent, each.satiety);
        EXPECT_FLOAT_EQ(player.curHealthPercent, each.health);
        EXPECT_GT(Experience(), 0);
        EXPECT_EQ(Carried(game), "");
        // Two for the two meals begun, the one escaped and the one finished.
        EXPECT_EQ(interruptions, 2);
    }
}

TEST(Eating, AMealCutShortByDeathGivesNothingAndLeavesThePawsEmpty)
{
    PlayerGame game("Meal: Corn\nNext: { extends: Berry, at: [0, 0, 1] }");
    game.Run("key R\nwait 0.5");
    game.The<PlayerDamageTaker>().TakeDamage(nullptr, 1000, true);
    // Waits past the death, and past the time at which the meal would have ended.
    game.Wait(3);
    EXPECT_EQ(Experience(), 0);
    EXPECT_FALSE(game.The<PlayerEater>().IsFoodPicked());
    // R can take up the berry only if the dead mouse's meal no longer counts as held.
    game.Run("key R");
    EXPECT_EQ(Carried(game), "Next");
}

TEST(Eating, FromAHeapTakesWhatWasStoredAndACancelPutsItBack)
{
    PlayerGame game("Acorn: Corn\nStore: { extends: ForestStorage, at: [0, 0, 40] }");
    Managers::holes->FindBuilding(ConstructionType::Forest_Storage)->curUpgrade = 0;
    // The upgrade is set before the restart so that the storage is built at that level when the
    // scene loads.
    game.Restart();
    const auto stored = [] { return Managers::holes->GetResourceCount(ItemType::Corn); };
    const int before = stored();
    game.Run("wait 0.6\nkey E\nplace 0 0 34\nkey E");
    EXPECT_EQ(stored(), before + 1);
    // Storing the corn earns 8, and eating it later earns another 8, hence 16 at the end.
    EXPECT_EQ(Experience(), 8);

    game.Run("place Level1/Corn\nkey R\nwait 0.5");
    // The corn leaves the store as soon as the meal starts, so the cancel has something to put
    // back.
    EXPECT_EQ(stored(), before);
    game.Run("key Escape");
    EXPECT_EQ(stored(), before + 1);
    game.Run("key R\nwait 1.1");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(Experience(), 16);
    EXPECT_FALSE(game.The<PlayerEater>().IsEatingFromHeap());
}

TEST(Chores, GnawingCanBeCancelledAndDiggingCannot)
{
    PlayerGame game("Book: { extends: Gnawable1, at: [20, 0, 0] }\nDrift: { extends: SnowHeap, at: [-20, 0, 0] }");
    game.Run("place Book");
    game.Press(Input::isRuinPressed);
    // Together 2.5 seconds, more than the 2.2 that an undisturbed gnawing is given below, so only
    // the cancel explains the missing experience.
    game.Run("wait 1\nkey Escape\nwait 1.5");
    EXPECT_EQ(Experience(), 0);
    game.Press(Input::isRuinPressed);
    game.Wait(2.2f);
    const float gnawed = Experience();
    EXPECT_GT(gnawed, 0);
    EXPECT_FALSE(game.The<PlayerRuiner>().CanRuin());

    game.Run("place Drift");
    game.Press(Input::isDiggPressed);
    // Escape comes at the same point as before, yet the digging still ends in time and earns its
    // 10.
    game.Run("wait 1\nkey Escape\nwait 1.2");
    EXPECT_EQ(Experience(), gnawed + 10);
    EXPECT_FLOAT_EQ(Managers::player->curHeatPercent, 0.95f);
    EXPECT_FALSE(game.The<PlayerDigger>().CanDigg());
}

TEST(Travel, ADoorLeadsIntoTheQuietBurrowAndTheFirstJourneyIsRewardedOnce)
{
    PlayerGame game(R"(
Door: { extends: Teleport, at: [20, 0, 0], with: { to: Inside, location: ForestHole_Lobby, radius: 2 } }
Gate: { extends: SceneChange, at: [40, 0, 0], with: { radius: 2 } }
)");
    // Both destinations are set to the same scene, so the gate can be used twice in a row.
    game.Run("set SeasonManager.houseScene Playground\nset SeasonManager.summerForestScene Playground");
    // Too far from the door, so the press must do nothing.
    game.Press(Input::isTeleportPressed);
    EXPECT_EQ(Managers::player->CurLocation(), LocationType::Forest);
    game.Run("place Door");
    game.Press(Input::isTeleportPressed);
    EXPECT_EQ(Managers::player->CurLocation(), LocationType::ForestHole_Lobby);
    EXPECT_NEAR(game.Mouse().Position().x, 100, 0.1);
    EXPECT_LT(Camera::Main()->GetComponent<SoundSource>()->volume, 0.5f);

    // The second journey must leave 6 bread and 3 thread as they are, which shows that the gift is
    // given once.
    for (int journey = 0; journey < 2; ++journey) {
        game.Run("place Gate");
        game.Press(Input::isSceneChangePressed);
        game.Wait(1);
        EXPECT_NEAR(game.Mouse().Position().x, -100, 0.1);
        EXPECT_TRUE(Managers::player->IsHouseHoleVisited());
        EXPECT_EQ(Managers::holes->GetResourceCount(ItemType::Bread), 6);
        EXPECT_EQ(Managers::holes->GetResourceCount(ItemType::Thread), 3);
    }
}

TEST(Travel, AWalkHidesExploresAndFindsGoldCheese)
{
    // The hiding places span 5 to 11 and 10 to 16 along the path. They overlap, so passing from
    // one to the other must not show the mouse in between: one true, then one false.
    PlayerGame game(R"(
Thicket: { extends: HidingPlace, at: [0, 0, 8], with: { radius: 3 } }
Log: { extends: HidingPlace, at: [0, 0, 13], with: { radius: 3 } }
Glade: { extends: ExploreArea, at: [0, 0, 20], with: { id: ForestArea2, radius: 3 } }
Gold: { extends: GoldCheeseSpawner, with: { places: [[0, 0, 25]] } }
)");
    std::vector<bool> hidings;
    game.The<PlayerHide>().HideEvent.Subscribe(&game, [&](bool isHidden) { hidings.push_back(isHidden); });
    game.Run("key W 3");
    EXPECT_EQ(hidings, std::vector({true, false}));
    EXPECT_TRUE(Managers::player->exploredAreas[ExploreAreaId::ForestArea2]);
    // One area found is not enough for the whole forest.
    EXPECT_FALSE(Managers::player->IsForestExplored());
    EXPECT_GT(Experience(), 0);
}

TEST(PlayerSkin, AGhostLosesItsHaloWhileItDies)
{
    PlayerGame game;
    Managers::skin->StateOf(SkinType::Ghost).isBuyed = true;
    Managers::skin->skinDresser->TryDressSkin(SkinType::Ghost);
    EXPECT_EQ(game.The<ModelRenderer>("Body/Model").GetMaterial().Name(), "skin_ghost");
    // Fetched while it is lit and kept, so the same object can be watched through the death.
    const SceneObject& halo = game.Target("Halo");
    game.The<PlayerDamageTaker>().TakeDamage(nullptr, 1000, false);
    EXPECT_FALSE(halo.IsActive());
    // The death is over by now, and the halo must have come back without the skin being put on
    // again.
    game.Wait(2.1f);
    EXPECT_TRUE(halo.IsActive());
}
