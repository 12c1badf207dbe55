/*
 * Checks the rules for experience, health, sleep, warmth and thirst by setting the saved player
 * values directly and letting game time pass. The values in PlayerManager are mostly shares from 0
 * to 1, while the components for health, sleep, warmth and eating report points, so 0.5 of a
 * maximum of 130 reads as 65. Timers are set just short of a limit so that a brief wait carries
 * them over it. Restart takes a test through saving and loading, where unsound values are replaced
 * and a dead mouse is revived.
 */
#include "engine/graphics/model_renderer.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "game/player/actions/player_picker.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/needs/player_eater.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/needs/player_warm_body.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/season_manager.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

using Oskren::Input;

TEST(Leveling, OneGainCanGiveSeveralLevelsAndIsBoosted)
{
    PlayerGame game;
    LevelingData& data = Managers::player->levelingData;
    // An entry holds the experience needed for a level, then the first and last level it applies
    // to. InitMaxExp has to follow, so that maxExp matches the new table.
    data.levelRanges = {{100, 1, 2}, {200, 3, 4}};
    data.InitMaxExp();
    int levelUps = 0, reported = 0;
    data.LvlUpEvent.Subscribe(&game, [&] { ++levelUps; });
    // The sign is ignored and 250 points are gained. Levels 1 and 2 take 100 each, which leaves 50
    // at level 3, and the callback receives the two levels at once.
    data.ExpGain(-250, [&](int levels) { reported = levels; });
    EXPECT_EQ(std::tuple(data.curLevel, data.curExp, data.maxExp), std::tuple(3, 50.0f, 200.0f));
    EXPECT_EQ(std::pair(levelUps, reported), std::pair(2, 2));

    // The 50 left over and these 550 make 600, three levels of 200. The last range goes on
    // applying after level 4.
    data.ExpGain(550); // beyond the last range
    EXPECT_EQ(std::tuple(data.curLevel, data.curExp, data.maxExp), std::tuple(6, 0.0f, 200.0f));

    Managers::skin->curSkin = SkinType::Decorative;
    Managers::holes->FindBuilding(ConstructionType::House_SpoungeDuck_Statue)->curUpgrade = 0;
    data.ExpGain(10);
    // The skin and the statue together turn 10 points into 28.
    EXPECT_FLOAT_EQ(data.curExp, 28);
}

TEST(PlayerManager, SavedValuesThatWouldBreakTheGameFallBackAlone)
{
    // A fault spoils one part of the saved state: the level table, the experience, the health or
    // the explored areas.
    const std::function<void(PlayerManager&)> faults[] = {
        [](auto& player) { player.levelingData.levelRanges.clear(); },
        [](auto& player) { player.levelingData.levelRanges[1].exp = 0; },
        [](auto& player) { player.levelingData.curExp = 1e30f; },
        [](auto& player) {
            // With one point needed for a level, this much experience would mean hundreds of
            // thousands of level-ups in a single gain.
            player.levelingData.levelRanges.back().exp = 1;
            player.levelingData.curExp = 900'000;
        },
        [](auto& player) { player.curHealthPercent = -3; },
        [](auto& player) { player.exploredAreas.erase(ExploreAreaId::HouseArea2); },
    };
    for (const auto& fault : faults) {
        PlayerGame game;
        // A valid value that differs from that of a new game. It must survive the restart, which
        // shows that the repair does not reset everything.
        Managers::player->curSatietyPercent = 0.25f;
        fault(*Managers::player);
        game.Restart();
        const PlayerManager& player = *Managers::player;
        EXPECT_TRUE(player.levelingData.IsSound());
        // The same results are expected after any of the faults, because the values a fault leaves
        // alone already have their state from a new game.
        EXPECT_EQ(player.levelingData.curExp, 0);
        EXPECT_EQ(player.curHealthPercent, 1);
        EXPECT_EQ(player.exploredAreas.size(), 10u);
        EXPECT_EQ(player.curSatietyPercent, 0.25f);
    }
}

TEST(Health, GrowsWithTheLevelAndOnlyAttacksAreSoftened)
{
    PlayerGame game;
    Managers::player->curHealthPercent = 0.5f;
    Managers::player->levelingData.curLevel = 11;
    game.Restart();
    game.Frame();
    auto& health = game.The<PlayerDamageTaker>();
    // Half of the maximum at level 11, which is 130.
    EXPECT_FLOAT_EQ(health.CurHealth(), 65);

    Managers::skin->curSkin = SkinType::Ghost;
    Managers::holes->FindBuilding(ConstructionType::House_Mousetrap_Statue)->curUpgrade = 0;
    health.TakeDamage(nullptr, 10, true);
    // An attack of 10 costs just 0.08 with this skin and statue.
    EXPECT_NEAR(health.CurHealth(), 64.92, 0.001);
    // Damage not marked as an attack is taken in full, and its sign is ignored: 64.92 becomes
    // 54.92. The negative healing that follows is refused with a log line and changes nothing.
    health.TakeDamage(nullptr, -10, false);
    health.RestoreHealth(-1);
    EXPECT_NEAR(health.CurHealth(), 54.92, 0.001);
    EXPECT_EQ(game.CountLogged("Negative val: RestoreHealth()"), 1);

    Managers::skin->curSkin = SkinType::Knight;
    Managers::holes->FindBuilding(ConstructionType::Forest_Heart_Statue)->curUpgrade = 0;
    EXPECT_FLOAT_EQ(health.MaxHealth(), 130 * 5);
}

TEST(Death, AStarvedMouseDropsItsLoadAndComesBackAtHomeOnceItKnowsIt)
{
    PlayerGame game("Twig: { extends: Branch, at: [0, 0, 31] }");
    auto& health = game.The<PlayerDamageTaker>();
    // The first death comes before the mouse has been in its burrow, so it revives at the origin.
    // The visit to the storage at the end of the first round makes the home known, and the second
    // death leads to x 100.
    for (const float homeX : {0.0f, 100.0f}) {
        game.Run("place Twig\nkey E");
        ASSERT_TRUE(game.The<PlayerPicker>().IsItemPicked());
        PlayerManager& player = *Managers::player;
        player.curSatietyPercent = 0;
        // So little health is left that hunger kills the mouse within the seven seconds allowed.
        player.curHealthPercent = 0.04f;
        player.curCheerfulPercent = 0.2f;
        player.curHeatPercent = 0.3f;
        ASSERT_TRUE(game.WaitUntil([&] { return health.IsDead(); }, 7));
        const Vec3 deathPlace = game.Mouse().Position();
        game.Run("key W 1.8");
        // A dead mouse must not react to the key, which is held for most of the time before it
        // revives.
        EXPECT_LT(Distance(game.Mouse().Position(), deathPlace), 0.01f);

        game.Wait(0.3f);
        EXPECT_LT(Distance(game.Mouse().Position(), {homeX, 0, 0}), 0.1f);
        EXPECT_FLOAT_EQ(player.curHealthPercent, 0.4f);
        // Satiety and cheerfulness get a tolerance because they begin to fall again as soon as the
        // mouse lives.
        EXPECT_NEAR(player.curSatietyPercent, 0.5f, 0.01);
        EXPECT_NEAR(player.curCheerfulPercent, 0.5f, 0.01);
        EXPECT_FLOAT_EQ(player.curHeatPercent, 0.8f);
        EXPECT_FALSE(game.The<PlayerPicker>().IsItemPicked());
        game.The<PlayerTeleporter>().ChangeLoc(LocationType::ForestHole_Storage);
    }
}

TEST(Death, AGameLeftWhileDeadBeginsRevived)
{
    PlayerGame game;
    Managers::player->curSatietyPercent = Managers::player->curCheerfulPercent = Managers::player->curHeatPercent = 0;
    game.The<PlayerDamageTaker>().TakeDamage(nullptr, 1000, true);
    // The restart comes while the mouse is dead, so revival has to happen on loading and not after
    // the usual delay.
    game.Restart();
    game.Run("wait 0.1\nkey W 1");
    EXPECT_FLOAT_EQ(Managers::player->curHealthPercent, 0.4f);
    EXPECT_FLOAT_EQ(Managers::player->curSatietyPercent, 0.5f);
    // One second at full speed covers about 10 units, so the mouse is able to run straight away.
    EXPECT_GT(game.Mouse().Position().z, 9);
}

TEST(Sleep, RestsMostInAnIntactNestAndComesByItselfWhenWornOut)
{
    using enum LocationType;
    // The full 70 needs the forest burrow, a built nest and some durability. A worn-out or missing
    // nest gives 40, and so does the house, for which no nest is built here. Sleep in the open
    // forest gives 20.
    const struct {
        LocationType where;
        int nestLevel;
        float durability, gain;
    } cases[] = {
        {ForestHole_Storage, 0, 100, 70}, {ForestHole_Storage, 0, 0, 40}, {ForestHole_Bedroom, -1, 100, 40},
        {House_Bedroom, 0, 100, 40},      {Forest, 0, 100, 20},
    };
    PlayerGame game;
    auto& sleeper = game.The<PlayerSleeper>();
    for (const auto& each : cases) {
        game.The<PlayerTeleporter>().ChangeLoc(each.where);
        Managers::holes->FindBuilding(ConstructionType::Forest_Bedroom_Nest)->curUpgrade = each.nestLevel;
        Managers::holes->FindRepairable(ConstructionType::Forest_Bedroom_Nest)->curDurable = each.durability;
        // Takes cheerfulness down to zero. Sleep then comes by itself in the next frame, so the
        // value read afterwards is exactly the gain.
        sleeper.CheerfulChange(-100);
        game.Frame();
        EXPECT_FLOAT_EQ(sleeper.CurCheerful(), each.gain) << NameOf(each.where);
    }

    // The mouse is in the air when it gets worn out, and must not fall asleep there. A jump lasts
    // about 0.8 seconds, so it has landed by the last check, 0.9 seconds after take-off.
    game.Run("key Space 0.2");
    sleeper.CheerfulChange(-100);
    game.Wait(0.2f);
    EXPECT_EQ(sleeper.CurCheerful(), 0);
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(sleeper.CurCheerful(), 20);
}

TEST(Warmth, DrainsInTheWinterForestHurtsAtZeroAndComesBackIndoors)
{
    PlayerGame game;
    auto& body = game.The<PlayerWarmBody>();
    // Leaves 1.5 of 100. Three seconds later the value is unchanged, because heat does not drain
    // before winter.
    body.ChangeHeat(-98.5f);
    game.Wait(3);
    EXPECT_NEAR(body.CurHeat(), 1.5, 0.001);
    EXPECT_GT(game.The<ModelRenderer>("Body/Model").Snow(), 0.5f);

    Managers::season->curSeason = SeasonType::Winter;
    // Heat is still running out at this point, and health is untouched until it reaches zero.
    game.Wait(2.2f);
    EXPECT_EQ(Managers::player->curHealthPercent, 1);
    game.Wait(4.2f);
    EXPECT_EQ(body.CurHeat(), 0);
    EXPECT_FLOAT_EQ(Managers::player->curHealthPercent, 0.96f);

    game.The<PlayerTeleporter>().ChangeLoc(LocationType::ForestHole_Lobby);
    game.Wait(5);
    // Indoors the heat returns at about 2 points a second.
    EXPECT_NEAR(body.CurHeat(), 10, 0.2);
    // The change of season fills the heat and removes the snow inside the call, before another
    // frame runs.
    Managers::season->ChangeSeasonEvent.Raise();
    EXPECT_EQ(body.CurHeat(), 100);
    EXPECT_EQ(game.The<ModelRenderer>("Body/Model").Snow(), 0);
}

TEST(Thirst, LeavingOneOfTwoOverlappingWatersIsNotLeavingTheWater)
{
    PlayerGame game("Pond: { extends: DrinkingPlace, with: { radius: 3 } }\n"
                    "Stream: { extends: DrinkingPlace, at: [7, 0, 0], with: { radius: 3 } }");
    // Pond ends at x 3 and Stream begins at 4, so the first place lies between them. Moving to 0
    // leaves Stream behind while Pond must still count.
    game.Run("place 3.5 0 0\nplace 0 0 0");
    EXPECT_TRUE(game.The<PlayerEater>().HaveNearWater());
    game.Run("place -7 0 0");
    EXPECT_FALSE(game.The<PlayerEater>().HaveNearWater());
}

TEST(Thirst, AMouseDrinksWithEmptyPawsNotTooOftenAndOnlyToTheEnd)
{
    PlayerGame game("Pond: { extends: DrinkingPlace, with: { radius: 3 } }\nTwig: Branch");
    auto& eater = game.The<PlayerEater>();
    EXPECT_FALSE(eater.CanDrink());
    // Thirst begins at 300 seconds, so the short wait crosses the limit. The mouse holds the twig
    // by then, which is why it is thirsty and yet cannot drink.
    Managers::player->drinkAbilityCooldown = 299.9f;
    game.Run("key E\nwait 0.2");
    EXPECT_TRUE(eater.IsThirst());
    EXPECT_FALSE(eater.CanDrink());
    ASSERT_TRUE(game.WaitUntil([&] { return eater.CurSatiety() < 100; }, 4));
    EXPECT_NEAR(eater.CurSatiety(), 99.4, 0.001);

    game.Run("key E");
    game.Press(Input::isDrinkPressed);
    game.Run("wait 1.5\nkey Escape");
    // Escape broke off the first drink after 1.5 seconds. The second starts from nothing: it is
    // unfinished after another 1.5 seconds and done after 2.1.
    game.Press(Input::isDrinkPressed);
    game.Wait(1.5f);
    EXPECT_TRUE(eater.IsThirst());
    game.Wait(0.6f);
    EXPECT_FALSE(eater.IsThirst());
    EXPECT_FALSE(eater.CanDrink());
    EXPECT_GT(Managers::player->levelingData.curExp, 0);
}

TEST(Thirst, TheStatuesWaterHealsOnlyAMouseThatLivesToSwallowIt)
{
    PlayerGame game("Pond: { extends: DrinkingPlace, with: { radius: 3 } }");
    Managers::holes->FindBuilding(ConstructionType::Forest_WaterStorage_Statue)->curUpgrade = 0;
    PlayerManager& player = *Managers::player;
    // The surviving round has to come first, since the other one ends with a dead mouse.
    for (const bool diesWhileDrinking : {false, true}) {
        player.drinkAbilityCooldown = 20;
        player.curHealthPercent = 0.5f;
        game.Press(Input::isDrinkPressed);
        game.Wait(1);
        if (diesWhileDrinking)
            game.The<PlayerDamageTaker>().TakeDamage(nullptr, 1000, false);
        game.Wait(1.2f);
        // The statue adds 0.3 when the drink is finished. In the second round the mouse dies
        // halfway, and the check comes before it would be revived.
        EXPECT_FLOAT_EQ(player.curHealthPercent, diesWhileDrinking ? 0 : 0.8f);
    }
}

TEST(Thirst, EachLimitIsToldOnceAsTheTimerPassesIt)
{
    PlayerGame game;
    auto& eater = game.The<PlayerEater>();
    int abilities = 0, thirsts = 0;
    eater.DrinkAbilityEvent.Subscribe(&game, [&] { ++abilities; });
    eater.ThirstEvent.Subscribe(&game, [&] { ++thirsts; });
    Managers::player->drinkAbilityCooldown = 14.9f;
    game.Wait(1);
    // The timer passed 15, where drinking becomes possible, but is far from the thirst limit of
    // 300.
    EXPECT_EQ(std::pair(abilities, thirsts), std::pair(1, 0));
    Managers::player->drinkAbilityCooldown = 299.9f;
    game.Wait(3);
    EXPECT_TRUE(eater.IsThirst());
    // Both limits now lie behind the timer, and neither event is repeated in the frames that
    // follow.
    EXPECT_EQ(std::pair(abilities, thirsts), std::pair(1, 1));
}
