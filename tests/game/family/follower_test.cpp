/*
 * Checks the spouse and child that follow the player: the orders they carry out, what ends those
 * orders, when they may come out, how they dress and what the child wishes for. Outing builds a
 * meadow with a target for each kind of order, and a test places the mouse, summons a follower and
 * presses the input flag of an order. It then lets time pass and reads the follower's state and
 * the love earned. Tables of orders and interruptions are crossed, so a new row in either is
 * tested against the whole of the other.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/collider.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/child_needs_spawner.h"
#include "game/family/family_manager.h"
#include "game/family/followers/child_follower.h"
#include "game/family/followers/wife_follower.h"
#include "game/family/player_family_controller.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/items/food.h"
#include "game/world/season_manager.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Oskren::Input;
using enum FollowerState;

constexpr const char* meadow = R"(
Navigation: { NavSurface: { bake: { cellSize: 1 } } }
Family: Family
Acorn: { extends: Corn, at: [20, 0, 0] }
Pond: { extends: DrinkingPlace, at: [20, 0, 20] }
Slipper: { extends: Gnawable1, at: [0, 0, 20] }
Posy: { extends: Flower, at: [-20, 0, 0] }
Dummy: { layer: AI, at: [-20, 0, -20], SphereCollider: { isTrigger: true }, DamageTaker: { maxHealth: 999, curHealth: 999 } }
)";

/// A married mouse, with one of everything that its family can be sent to.
class Outing : public PlayerGame {
public:
    // Extra objects are appended to the meadow text, so they must be written as top-level entries
    // like those above.
    explicit Outing(const std::string& objects = {})
        : PlayerGame(meadow + objects)
    {
        Managers::family->haveWife = true;
    }

    WifeFollower& Spouse() const { return The<WifeFollower>(); }
    PlayerFamilyController& Family() const { return The<PlayerFamilyController>(); }
    void GoTo(LocationType location) { The<PlayerTeleporter>().ChangeLoc(location); }

    // The mouse is moved before the summons, so the follower appears near the target and the walk
    // there is short.
    void SummonAt(const std::string& place)
    {
        Run("place " + place);
        Press(Input::isSummonWifePressed);
        Wait(0.4f);
    }

    // Can only raise the stage: a child already at or past it is left alone, so callers must ask
    // for stages in rising order.
    void HaveChildAt(int stage)
    {
        Managers::family->haveChild = true;
        // A single gain moves the child up by no more than one stage, hence the loop in spite of
        // the huge amount.
        while (Managers::family->childStageLvl() < stage)
            Managers::family->childLevelingData.ExpGain(1e6f);
    }
};

struct Order {
    const char* name;
    const char* place;
    // Points at the global input flag itself, so pressing through it is the same as the player
    // giving the order.
    bool* flag;
    FollowerState state;
    /// Makes the part of the order that is to be cut short last for ever.
    const char* slowPart;
};

// Eating appears twice because it can be stopped on the way to the food or during the meal. Both
// report EATING, so the slowed part decides which of them is tested: a crawl of 0.01 never
// arrives, while an interval of 10 keeps the meal going.
const Order orders[] = {
    {"GoingToEat", "Acorn", &Input::isMakeEatPressed, EATING, "followSpeed 0.01"},
    {"Eating", "Acorn", &Input::isMakeEatPressed, EATING, "eatInterval 10"},
    {"Drinking", "Pond", &Input::isMakeDrinkPressed, DRINKING, "drinkInterval 10"},
    {"Gnawing", "Slipper", &Input::isMakeRuinPressed, RUINING, "ruinInterval 10"},
    {"ComingForAGift", "Posy", &Input::isGiveGiftPressed, CALLING, "followSpeed 0.01"},
    {"Fighting", "Dummy", &Input::isAttackPressed, ATTACK, "attackingStateTime 10"},
};

// The lambdas capture nothing, which lets them be stored as plain function pointers; the game
// comes in as the argument.
const std::pair<const char*, void (*)(Outing&)> interruptions[] = {
    {"dismissal", [](Outing& game) { game.Press(Input::isUnsummonPressed); }},
    {"a burrow", [](Outing& game) { game.GoTo(LocationType::ForestHole_Lobby); }},
    {"death",
     [](Outing& game) {
         game.The<PlayerDamageTaker>().TakeDamage(nullptr, 1e6f, false);
         // Gives the death time to run its course before the state is checked.
         game.Wait(2.2f);
     }},
    {"a scene change",
     [](Outing& game) {
         game.Run("place Gate");
         game.Press(Input::isSceneChangePressed);
     }},
};

} // namespace

TEST(Follower, AnOrderCutShortEarnsNothingAndLeavesEverythingWhole)
{
    for (const Order& order : orders) {
        for (const auto& [cause, interrupt] : interruptions) {
            SCOPED_TRACE(std::string(order.name) + " ended by " + cause);
            // A fresh game for each pair, so that nothing left by one interruption can hide a
            // fault of the next. The gate lies apart from the targets and serves only the scene
            // change.
            Outing game("Gate: { extends: SceneChange, at: [0, 0, -20] }");
            // Without the zero interval the spouse would refuse to drink so soon after the start.
            game.Run(std::string("set WifeFollower.drinkAbilityInterval 0\nset WifeFollower.") + order.slowPart);
            game.SummonAt(order.place);
            // A gift has to be in the paws before it can be offered, so the posy is picked up
            // first.
            if (order.state == CALLING)
                game.Press(Input::isPickDropPressed);
            // The flag is lowered again right after the press, so the order cannot be given a
            // second time while time passes.
            game.Press(*order.flag);
            *order.flag = false;
            game.Wait(1.5f);
            // Stops here if the order is not under way, since the checks below would then prove
            // nothing about cutting it short.
            ASSERT_EQ(game.Spouse().State(), order.state);

            interrupt(game);
            EXPECT_EQ(game.Spouse().State(), DISABLED);
            EXPECT_FALSE(game.Family().isWifeSummoned());
            for (const char* thing : {"Acorn", "Slipper"})
                EXPECT_TRUE(game.The<Collider>(thing).IsLive()) << thing;
            // Food that was already taken up must be back in its place and at full size, not left
            // half eaten.
            EXPECT_LT(Distance(game.Target("Acorn").Position(), {20, 0, 0}), 0.01f);
            EXPECT_EQ(game.Target("Acorn").World().scale, Vec3(1));
            EXPECT_TRUE(game.Target("Posy").IsActive());

            // Taken before the long wait and tested for null below, as the slipper may no longer
            // exist by then.
            const Ref<RuinItem> slipper = game.The<RuinItem>();
            // Longer than the slowed intervals of 10 seconds, so an order that secretly went on
            // would have finished and earned its love.
            game.Wait(11);
            EXPECT_EQ(Managers::family->curWifeLove, 0);
            EXPECT_FALSE(slipper && slipper->IsRuined());
            EXPECT_FALSE(game.Target("WifeFollower/Model", Inactive::Include).IsActive());
        }
    }
}

TEST(Follower, WhatIsAlreadyGnawedStaysGnawed)
{
    Outing game;
    game.Run("set WifeFollower.followSpeed 0.01");
    game.SummonAt("Slipper");
    game.Press(Input::isMakeRuinPressed);
    // The counterpart of the test above: by now the gnawing has had its effect although the state
    // is still RUINING, so dismissal must take back neither the damage nor the 10 love.
    game.Wait(2.2f);
    ASSERT_EQ(game.Spouse().State(), RUINING);
    game.Press(Input::isUnsummonPressed);
    EXPECT_TRUE(game.The<RuinItem>().IsRuined());
    EXPECT_EQ(Managers::family->curWifeLove, 10);
}

TEST(Follower, GivesUpOnFoodThatIsGoneOrOutOfReach)
{
    // The shelf is 6 high around a centre at 3, so its top is at 6, where the acorn lies beyond
    // the reach of a follower on the ground.
    Outing game(R"(
Shelf: { layer: Floor, at: [0, 3, -30], BoxCollider: { size: [3, 6, 3] } }
HighAcorn: { extends: Corn, at: [0, 6, -30] }
)");
    game.SummonAt("Start");
    ASSERT_TRUE(game.Spouse().TryEat(&game.The<Food>("Acorn")));
    EXPECT_FALSE(game.Spouse().TryEat(&game.The<Food>("HighAcorn"))) << "one order at a time";
    // The loss of the food must free the spouse at once, since the next order is given without a
    // frame in between.
    game.The<Food>("Acorn").SelfDestroy();

    ASSERT_TRUE(game.Spouse().TryEat(&game.The<Food>("HighAcorn")));
    // Time enough to walk there and give up, after which the acorn must be untouched and no love
    // earned.
    game.Wait(6);
    EXPECT_EQ(game.Spouse().State(), IDLE);
    EXPECT_TRUE(game.The<Collider>("HighAcorn").IsLive());
    EXPECT_EQ(Managers::family->curWifeLove, 0);
}

TEST(Follower, DrinksOnlyEveryFifteenSeconds)
{
    Outing game;
    game.SummonAt("Pond");
    // The ability also has to be waited for after the start.
    game.Wait(15);
    // The orders come 6.5 seconds apart, at 0, 6.5, 13 and 19.5. The second and third fall within
    // 15 seconds of the first and add nothing; the fourth brings the love from 3 to 6.
    for (const float expectedLove : {3, 3, 3, 6}) {
        game.Press(Input::isMakeDrinkPressed);
        game.Wait(6.5f);
        EXPECT_EQ(Managers::family->curWifeLove, expectedLove);
    }
}

TEST(Follower, FightsForFiveSecondsAfterThePlayersBiteAndSharesAKillOnce)
{
    Outing game;
    int shares = 0;
    // Other achievements may be raised during the fight, so the handler counts HappyFamily alone.
    Input::AchievementEvent.Subscribe(
        &game, [&](AchievementType type, auto&) { shares += type == AchievementType::HappyFamily; });
    int blows = 0;
    game.Family().FollowerHitEnemyEvent.Subscribe(&game, [&] { ++blows; });
    game.SummonAt("Dummy");
    game.Run("key V\nwait 8");
    EXPECT_EQ(game.Spouse().State(), IDLE);
    // About one blow a second for 5 seconds, with one to spare for where the first and last fall.
    EXPECT_NEAR(blows, 5, 1);

    // The health is lowered a second into the fight, so the enemy dies while the follower is
    // already taking part.
    game.Run("key V\nwait 1\nset DamageTaker.curHealth 1\nwait 3");
    EXPECT_TRUE(game.The<DamageTaker>("Dummy").IsDead());
    EXPECT_EQ(shares, 1);
}

TEST(Follower, GivesUpOnAnEnemyThatItCannotReach)
{
    Outing game("Plinth: { layer: Floor, at: [-20, 3, -20], BoxCollider: { size: [10, 6, 10] } }");
    // Puts the enemy on top of the plinth, at 3 + 6 / 2 = 6, where the ground route does not lead.
    game.Target("Dummy").SetPosition({-20, 6, -20});
    game.SummonAt("Start");
    game.Run("place Dummy\nwait 0.2\nkey V\nwait 4");
    // Still trying after about 4 seconds and no longer after 6, so the pursuit has a limit between
    // the two.
    EXPECT_EQ(game.Spouse().State(), PURSUIT);
    game.Wait(2);
    EXPECT_NE(game.Spouse().State(), PURSUIT);
}

TEST(Follower, JumpsALinkToKeepUp)
{
    // The terrace has its top at 4 and its edge at z = -45. The link starts on the ground at z =
    // -42 and ends 4 higher at z = -48, which is 3 units in from the edge.
    Outing game(R"(
Terrace: { layer: Floor, at: [0, 2, -60], BoxCollider: { size: [30, 4, 30] } }
Step: { at: [0, 0, -42], NavLink: { end: [0, 4, -6] } }
)");
    game.SummonAt("Start");
    game.Run("place 0 4 -60");
    // The fall is caught while it happens; the distance below alone would not show how the
    // follower got up there.
    EXPECT_TRUE(game.WaitUntil([&] { return game.Spouse().GetComponent<Animator>()->GetBool("isFalling"); }, 6));
    game.Wait(3);
    EXPECT_LT(Distance(game.Spouse().Position(), game.Mouse().Position()), 5);
}

TEST(Follower, OneAtATimeOutsideInSummerAndComesOutAgainUnlessSentHome)
{
    Outing game;
    game.HaveChildAt(FamilyManager::baby);
    // A baby is too young to go out; learningChild is the stage that may be summoned.
    EXPECT_FALSE(game.Family().CanSummonChild());
    game.HaveChildAt(FamilyManager::learningChild);
    game.Press(Input::isSummonChildPressed);
    // The child is already out, and the spouse may not join it.
    EXPECT_FALSE(game.Family().CanSummonWife());

    const auto visitBurrow = [&] {
        game.GoTo(LocationType::ForestHole_Lobby);
        game.GoTo(LocationType::ForestHole_Bedroom);
        // Inside the burrow a follower can be neither sent home nor called.
        EXPECT_FALSE(game.Family().CanUnsummon() || game.Family().CanSummonWife());
        game.GoTo(LocationType::Forest);
        game.Wait(0.5f);
    };
    visitBurrow(); // so short that the child is still shrinking
    EXPECT_TRUE(game.Family().isChildSummoned());
    // The shrinking must be undone completely, or the child would come out smaller than its stage
    // demands.
    EXPECT_EQ(game.Target("ChildFollower/Model").LocalScale().x, Managers::family->CurStage().childScale);
    game.Press(Input::isUnsummonPressed);
    // After a dismissal the same trip must not bring the child back, which sets it apart from one
    // that was merely interrupted by the burrow.
    visitBurrow();
    EXPECT_FALSE(game.Family().isChildSummoned());

    EXPECT_TRUE(game.Family().CanSummonWife());
    game.Press(Input::isSummonWifePressed);
    visitBurrow();
    EXPECT_TRUE(game.Family().isWifeSummoned());
    game.Press(Input::isUnsummonPressed);
    visitBurrow();
    EXPECT_FALSE(game.Family().isWifeSummoned());

    Managers::season->curSeason = SeasonType::Winter;
    EXPECT_FALSE(game.Family().CanSummonWife() || game.Family().CanSummonChild());
}

TEST(Follower, TheFamilyWearsThePlayersSkinWithItsEffects)
{
    Outing game;
    game.HaveChildAt(FamilyManager::learningChild);
    game.Press(Input::isSummonChildPressed);
    const ChildFollower& child = game.The<ChildFollower>();
    // Taken before the skin is put on, as the effects are expected as multiples of these values.
    const float speed = child.Speed();
    const float damage = child.AttackDamage();

    // The skin has to be owned before it can be worn.
    Managers::skin->StateOf(SkinType::Ghost).isBuyed = true;
    game.Run("wait 0.1\ncall SkinDresser.TryDressSkin Ghost");
    EXPECT_NEAR(child.AttackDamage(), damage * 0.01f, 1e-4f);
    EXPECT_FLOAT_EQ(child.Speed(), speed * 1.5f);
    EXPECT_TRUE(game.The<ModelRenderer>("ChildFollower/Model").GetMaterial()
                == game.The<ModelRenderer>("Body/Model").GetMaterial());
    // Of the two halos, just the one for the child's present stage may light up.
    EXPECT_TRUE(game.Target("ChildHalo", Inactive::Include).IsActive());
    EXPECT_FALSE(game.Target("YouthHalo", Inactive::Include).IsActive());
    game.GoTo(LocationType::House);
    // The speed bonus ends in the house, so it must be exactly the earlier speed again.
    EXPECT_EQ(child.Speed(), speed);
}

TEST(ChildWishes, SuitTheStageAndTheSideAndNeverRepeat)
{
    using enum ChildNeed;
    const struct {
        int stage;
        LocationType where;
        std::set<ChildNeed> wishes;
    } cases[] = {
        {1, LocationType::ForestHole_Bedroom, {ACORN, BERRY, MUSHROOM}},
        {1, LocationType::House, {CHEESE, BREAD, FEED}},
        {2, LocationType::Forest, {ACORN, BERRY, MUSHROOM, KILL_SPIDER, WATER}},
        {2, LocationType::House_Lobby, {CHEESE, BREAD, FEED, KILL_SPIDER, WATER}},
    };
    Outing game;
    ChildNeedsSpawner& spawner = game.The<ChildNeedsSpawner>();
    for (const auto& [stage, where, wishes] : cases) {
        game.HaveChildAt(stage);
        game.GoTo(where);
        std::set<ChildNeed> seen;
        // With five wishes at most, 100 draws make it practically certain that each possible one
        // turns up, so the set can be compared for equality.
        for (int draw = 0; draw < 100; ++draw) {
            const ChildNeed last = spawner.CurNeed();
            spawner.ChangeNeed();
            EXPECT_NE(spawner.CurNeed(), last);
            seen.insert(spawner.CurNeed());
        }
        EXPECT_EQ(seen, wishes);
    }

    const ChildNeed unmet = spawner.CurNeed();
    // Long enough for one change but short of two whole intervals, as a second change could bring
    // the old wish back.
    game.Run("set ChildNeedsSpawner.changeInterval 1\nwait 1.5");
    EXPECT_NE(spawner.CurNeed(), unmet);
}

TEST(ChildWishes, ANewbornDrawsItsOwnWishRatherThanKeepTheLastChilds)
{
    using enum ChildNeed;
    Outing game("Spouse: { extends: BedroomWife, at: [0, 0, 1] }\nCradle: { extends: BedroomChild, at: [2, 0, 0] }");
    game.Restart(); // so that the spouse is at home from the start
    game.Wait(0.6f);
    game.GoTo(LocationType::ForestHole_Bedroom);
    Managers::family->SetIsFamilyInHole(true);
    Managers::player->levelingData.curLevel = 15;
    Managers::holes->AddFood(Managers::family->FoodForChild());
    // WATER is not among a baby's wishes, so a wish carried over cannot pass for a new one.
    Managers::family->curChildNeed = WATER; // the last wish of the child that has grown up and left
    game.Press(Input::isMakeChildPressed);
    ASSERT_TRUE(Managers::family->haveChild);
    const std::set babyWishes{ACORN, BERRY, MUSHROOM};
    EXPECT_TRUE(babyWishes.contains(Managers::family->curChildNeed));
}
