/*
 * Plays one day in the summer forest twice, once with key presses and once with touch gestures.
 * Each Hands entry holds the script lines for one way of playing, and the fixture splices them
 * into the scripts it gives to Playthrough. The test calls the fixture's steps in a fixed order on
 * one running game, so the mouse's place and needs carry over from step to step. At the end it
 * notes needs and experience, restarts the game and expects the same numbers.
 */
#include "game/core/managers.h"
#include "game/player/actions/player_picker.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/world/items/item.h"
#include "support/playthrough.h"

#include <gtest/gtest.h>

namespace {

/// How one kind of player does each thing.
struct Hands {
    const char *name, *run, *jump, *pickDrop, *eat, *cancel;
};

// GoogleTest finds this by its name and argument type, and PrintToStringParamName turns its output
// into part of the test's name. Each name must therefore be unique and hold only letters, digits
// or underscores.
void PrintTo(const Hands& kind, std::ostream* out)
{
    *out << kind.name;
}

const Hands hands[] = {
    {"Keyboard", "key W 0.5", "key Space", "key E", "key R", "key Escape"},
    {"Touch", "drag 150 580 150 100 0.6", "tap JumpButton", "tap PickDropButton", "tap EatButton",
     "tap ProgressPanel/CancelButton"},
};

class ForestLife : public testing::TestWithParam<Hands> {
protected:
    void RunAndJump()
    {
        game.Play(use.run); // the first step brings the welcome
        const Vec3 start = game.Mouse().Position();
        game.Play(use.run);
        EXPECT_GT(Distance(start, game.Mouse().Position()), 3);

        const float ground = game.Mouse().Position().y;
        // After 0.35 the mouse is still in the air, over 1.5 above the ground; one more second is
        // enough for it to land.
        game.Play(use.jump + std::string("\nwait 0.35"));
        EXPECT_GT(game.Mouse().Position().y, ground + 1.5f);
        game.Play("wait 1");
        EXPECT_NEAR(game.Mouse().Position().y, ground, 0.2f);
    }

    void CarryAndEat()
    {
        const PlayerPicker& picker = game.The<PlayerPicker>();
        game.Play("walk-to Corn\n" + std::string(use.pickDrop));
        const Ref<Item> acorn = picker.PickedItem();
        // A failed ASSERT leaves only this method, and the test goes on with the next step. Here
        // it keeps the empty reference from being used below.
        ASSERT_TRUE(acorn);
        game.Play("walk-to Start\n" + std::string(use.pickDrop) + "\nwait 0.5");
        EXPECT_FALSE(picker.IsItemPicked());
        EXPECT_LT(Distance(acorn->Position(), game.Mouse().Position()), 2);

        // Eating is first broken off: the item must stay in the paws and satiety must not rise
        // above the 0.5 set here. The second try runs to its end, uses the item up and lifts
        // satiety past 0.52.
        game.Play("set PlayerManager.curSatietyPercent 0.5\n" + std::string(use.eat) + "\nwait 0.3");
        EXPECT_TRUE(game.IsShown("ProgressPanel"));
        game.Play(use.cancel + std::string("\nwait 2"));
        EXPECT_EQ(picker.PickedItem(), acorn);
        EXPECT_LE(Managers::player->curSatietyPercent, 0.5f);

        game.Play(use.eat + std::string("\nwait 2"));
        EXPECT_FALSE(picker.IsItemPicked());
        EXPECT_GT(Managers::player->curSatietyPercent, 0.52f);
    }

    // The long wait stands before the tap, so that drinking is available again by then; afterwards
    // the button has to be hidden.
    void Drink()
    {
        game.Play("walk-to DrinkingPlace\nwait 15\ntap DrinkButton\nwait 2.5");
        EXPECT_LT(Managers::player->drinkAbilityCooldown, 1);
        EXPECT_FALSE(game.IsShown("DrinkButton/Shown"));
    }

    void ClimbTheOak()
    {
        game.Play("walk-to HomeGlade");
        SceneObject& mouse = game.Mouse();
        const Vec3 trunk = game.Target("GreatOak").Position();
        const float ground = mouse.Position().y;
        // The foot of the trunk ends in a ledge, on which the mouse stands upright for a moment.
        const auto isHighOnTheTrunk = [&] {
            // Both conditions are needed: height alone would accept the ledge, and tilt alone
            // would accept the first steps up the trunk.
            return mouse.Position().y > ground + 12 && Angle(mouse.Up(), worldUp) > 60;
        };
        for (int push = 0; push < 20 && !isHighOnTheTrunk(); ++push) {
            // The mouse is turned towards the trunk only while it stands nearly upright. Once it
            // clings to the bark at a steep angle it keeps its heading, since a new one would turn
            // it out of the climb. The goal is given at the mouse's own height, so the turn stays
            // level.
            if (Angle(mouse.Up(), worldUp) < 20) // bushes on the way turn it aside
                mouse.LookAt({trunk.x, mouse.Position().y, trunk.z});
            game.Play(use.run);
        }
        EXPECT_GT(game.Mouse().Position().y, ground + 12);
        EXPECT_GT(Angle(game.Mouse().Up(), worldUp), 60);

        game.Play("walk-to HomeGlade");
        EXPECT_NEAR(game.Mouse().Position().y, ground, 1);
    }

    // Cheerfulness is left to run out by itself, and the sleep this forces gives back only about a
    // fifth, 0.2.
    void FallAsleep()
    {
        game.Play("set PlayerManager.curCheerfulPercent 0.004");
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("SleepAdvice"); }, 10));
        game.Play("wait 0.1");
        EXPECT_NEAR(Managers::player->curCheerfulPercent, 0.2f, 0.01f);
    }

    // Hunger has to run out before health starts to fall, so both are set low to keep the wait
    // under 30. The mouse must then be alive again and back at Start.
    void StarveAndComeBack()
    {
        game.Play("set PlayerManager.curSatietyPercent 0.004\nset PlayerManager.curHealthPercent 0.1");
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("DeathAdvice"); }, 30));
        game.Play("wait 0.1");
        EXPECT_FALSE(game.The<PlayerDamageTaker>().IsDead());
        EXPECT_LT(Distance(game.Mouse().Position(), game.Target("Start").Position()), 1);
    }

    Vec4 NeedsAndExperience() const
    {
        // Level and experience are folded into the fourth number, so the test can compare
        // everything by index in one loop.
        const PlayerManager& player = *Managers::player;
        return {player.curHealthPercent, player.curSatietyPercent, player.curCheerfulPercent,
                player.levelingData.curLevel + player.levelingData.curExp / player.levelingData.maxExp};
    }

    const Hands& use = GetParam();
    Playthrough game;
};

} // namespace

TEST_P(ForestLife, FromTheMenuThroughADayAndBack)
{
    ASSERT_EQ(Scenes::ActiveName(), "ForestSummer");
    RunAndJump();
    CarryAndEat();
    Drink();
    ClimbTheOak();
    FallAsleep();
    StarveAndComeBack();

    game.Play("wait 20");
    // Noted directly before the restart, because the needs keep changing while the game runs.
    const Vec4 before = NeedsAndExperience();
    EXPECT_GT(before.w, 1);
    game.ComeBackLater();
    // EXPECT_FLOAT_EQ allows a difference of four units in the last place, so the restart may add
    // next to no hunger, tiredness or loss of its own.
    for (int index = 0; index < 4; ++index)
        EXPECT_FLOAT_EQ(NeedsAndExperience()[index], before[index]) << index;
}

// One run per entry of hands, with names that end in Keyboard and Touch.
INSTANTIATE_TEST_SUITE_P(By, ForestLife, testing::ValuesIn(hands), testing::PrintToStringParamName());
