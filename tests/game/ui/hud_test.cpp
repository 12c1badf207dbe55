/*
 * Drives the interface by touches, taps, keys and direct calls and checks what the player would
 * see and what reaches the game's input. HudGame supplies the scene, finds widgets on the screen
 * and moves fingers, with a frame after each touch so that the game takes it in before the next.
 * Many tests set up a moment through a manager or component and then read widget visibility, bar
 * fills or the static Input state. Waits are chosen to fall before or after the end of a fade, a
 * meal or a message.
 */
#include "engine/system/files.h"
#include "engine/system/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/player/actions/player_picker.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/ui/events/important_events_panel.h"
#include "support/player_game.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Oskren::Input;

/// The real mouse on a floor, under the game's interface without its tutorials.
class HudGame : public PlayerGame {
public:
    explicit HudGame(const std::string& objects = {})
        : PlayerGame("Interface: { extends: GameInterface, children: { Tutorials: ~ } }\n" + objects)
    {
    }

    float Fill(const std::string& bar) const { return The<Image>(bar + "/Fill").fillAmount; }
    // Turns the centre of the widget's own box into screen coordinates, so the result can serve as
    // a touch position. The widget must have a frame, or value() throws.
    Vec2 Middle(const std::string& widget) const
    {
        const WidgetFrame frame = WidgetFrame::Of(Target(widget)).value();
        return frame.toScreen * frame.box.Center();
    }

    void PutFinger(int id, Vec2 position)
    {
        Touches::Begin(id, position);
        Frame();
    }

    void MoveFinger(int id, Vec2 position)
    {
        Touches::Move(id, position);
        Frame();
    }
};

} // namespace

TEST(Hud, BothJoysticksTurnADragIntoAxes)
{
    // Shares are parts of the joystick's radius. A drag of three radii is held at -1, and the two
    // axes answer differently: 0.9 stays 0.9 sideways but gives a full 1 forwards.
    const struct {
        Vec2 share, axes;
    } drags[] = {{{0, 0.9f}, {0, 1}}, {{0.9f, 0}, {0.9f, 0}}, {{-3, 0}, {-1, 0}}, {{0, -0.4f}, {0, -0.46f}}};

    HudGame game;
    for (const std::string kind : {"Mobile", "Fixed"}) {
        game.Run("call JoystickSetting.ChangeJoystickType " + kind);
        const Vec2 rest = game.Middle(kind + "Joystick");
        // The Mobile joystick takes its centre from where the finger lands, so it is touched away
        // from its resting place; the Fixed one has to be touched in its own middle.
        const Vec2 middle = kind == "Mobile" ? Vec2(330, 260) : rest;
        const float radius = game.The<Rect>(kind + "Joystick").size.x / 2;
        game.PutFinger(1, middle);
        for (const auto& drag : drags) {
            game.MoveFinger(1, middle + drag.share * radius);
            EXPECT_NEAR(Input::HorAxis(), drag.axes.x, 0.001f) << kind;
            EXPECT_NEAR(Input::VertAxis(), drag.axes.y, 0.001f) << kind;
        }
        // The finger is lifted a full radius off the centre, so the zero axes must come from the
        // release and not from its position.
        Touches::End(1, middle + Vec2(0, radius));
        game.Frame();
        EXPECT_EQ(Vec2(Input::HorAxis(), Input::VertAxis()), Vec2(0)) << kind;
        EXPECT_EQ(game.Middle(kind + "Joystick/Knob"), rest) << kind;
    }
}

TEST(Hud, OneThumbRunsWhileTheOtherJumps)
{
    HudGame game;
    game.PutFinger(1, {200, 150});
    game.MoveFinger(1, {200, 300});
    // Finger 1 is still down during this tap, so the mouse must both rise and keep running.
    game.Run("tap JumpButton\nwait 0.35");
    EXPECT_GT(game.Mouse().Position().y, 1.5f);
    EXPECT_GT(game.Mouse().Position().z, 3);
}

TEST(Hud, OnlyADragOnTheWorldSwingsTheCamera)
{
    HudGame game;
    const auto swingFrom = [&](Vec2 start) {
        game.PutFinger(1, start);
        game.MoveFinger(1, start + Vec2(-40, 0));
        game.MoveFinger(1, start); // a joystick is at rest again, which lets the camera swing
        Touches::End(1, start);
        // Read before the next frame, while the swing from the drag can still be seen.
        const float swing = game.Number("PlayerCameraPos.m_rotAngle");
        game.Frame();
        return swing;
    };
    for (const char* widget : {"MobileJoystick", "AttackButton", "EatButton"})
        EXPECT_EQ(swingFrom(game.Middle(widget)), 0) << widget;
    // A drag that starts on the open world shows that the angle does change when it should, so the
    // zeros above mean something.
    game.Run("drag 640 360 700 360 0.1");
    EXPECT_GT(game.Number("PlayerCameraPos.m_rotAngle"), 5);
}

TEST(Hud, NothingStaysHeldWhenAWindowOrASceneComesBetween)
{
    for (const bool isSceneChange : {false, true}) {
        HudGame game;
        // Neither finger is ever lifted, so the interruption itself has to clear the attack and
        // the axis.
        game.PutFinger(1, {200, 150});
        game.MoveFinger(1, {200, 300});
        game.PutFinger(2, game.Middle("AttackButton"));
        game.Wait(0.2f);
        ASSERT_TRUE(Input::isAttackPressed);
        if (isSceneChange)
            Scenes::Load("Playground");
        else
            game.Run("tap PauseButton");
        game.Wait(0.1f);
        EXPECT_FALSE(Input::isAttackPressed);
        EXPECT_EQ(Input::VertAxis(), 0);
    }
}

TEST(Hud, AMealLocksTheButtonsResumesAfterAPauseAndEndsAtABite)
{
    HudGame game("Acorn: { extends: Corn, at: [0, 0, 1] }");
    // Adds three flags, so 3 means that all the buttons can be pressed and 0 that none can.
    const auto pressable = [&] {
        return game.The<Button>("AttackButton").interactable + game.The<Button>("PickDropButton").interactable
            + game.The<Button>("EatButton").interactable;
    };
    EXPECT_EQ(pressable(), 3);
    game.Run("tap EatButton\nwait 0.3");
    EXPECT_EQ(pressable(), 0);

    // The meal gets 0.3 seconds before the pause and 0.2 after it, besides the frames of the taps,
    // which puts the bar near 0.55. The 2 seconds under the pause window must add nothing.
    game.Run("tap PauseButton\nwait 2\ntap ResumeButton\nwait 0.2");
    EXPECT_TRUE(game.IsShown("ProgressPanel"));
    EXPECT_NEAR(game.Fill("Progress"), 0.55f, 0.08f);

    game.The<PlayerDamageTaker>().TakeDamage(nullptr, 25, true);
    game.Wait(0.1f);
    EXPECT_FALSE(game.IsShown("ProgressPanel"));
    EXPECT_EQ(pressable(), 3);
    EXPECT_EQ(game.Fill("HealthBar"), 0.75f);
    EXPECT_GT(game.The<Image>("DamagedFrame").alpha, 0.5f);
    game.Wait(1);
    EXPECT_EQ(game.The<Image>("DamagedFrame").alpha, 0);
}

TEST(Hud, ADoorwayTakesTheJumpButtonsPlaceAndHiddenButtonsLeaveNoGap)
{
    HudGame game(R"(
Door: { extends: Teleport, at: [20, 0, 0], with: { to: Inside, location: ForestHole_Lobby, radius: 2 } }
Pond: { extends: DrinkingPlace, at: [0, 0, 20], with: { radius: 3 } }
Drift: { extends: SnowHeap, at: [-20, 0, 0] }
)");
    game.Run("set PlayerManager.drinkAbilityCooldown 100\nplace Pond");
    // The place of the drink button is noted while it shows; at the drift it is hidden, and the
    // dig button must move up into exactly that place.
    const Vec2 first = game.Middle("DrinkButton");
    game.Run("place Drift");
    EXPECT_FALSE(game.IsShown("DrinkButton/Shown"));
    EXPECT_EQ(game.Middle("DiggButton/Shown"), first);

    game.Run("place Door");
    EXPECT_FALSE(game.IsShown("JumpButton"));
    game.Run("tap TeleportButton\nwait 0.1");
    EXPECT_TRUE(game.IsShown("JumpButton"));
    EXPECT_EQ(Managers::service->curTPArrowCount, 1);
}

TEST(Hud, ANewLevelSweepsTheBarAndIsAnnouncedForAWhile)
{
    HudGame game;
    LevelingData& leveling = Managers::player->levelingData;
    // Gains of 0.8 and 0.4 come to more than a whole level. The bar must first run on to its end,
    // above 0.9, and then settle at the share of the new level instead of sliding back from 0.8.
    leveling.ExpGain(0.8f * leveling.maxExp);
    game.Wait(0.6f);
    leveling.ExpGain(0.4f * leveling.maxExp);
    game.Wait(0.4f);
    EXPECT_GT(game.Fill("Needs/Level"), 0.9f);
    game.Wait(0.7f);
    EXPECT_NEAR(game.Fill("Needs/Level"), leveling.curExp / leveling.maxExp, 0.001f);
    EXPECT_TRUE(game.IsShown("NewLevelPanel/Shown"));
    game.Wait(2.1f);
    EXPECT_FALSE(game.IsShown("NewLevelPanel/Shown"));
}

TEST(Hud, AnEnemyBringsAWarningAndItsHealth)
{
    HudGame game("Spider: { extends: Spider, at: [0, 0, 3] }");
    // The attack is announced directly, so the test does not depend on when the spider notices the
    // mouse.
    game.The<PlayerAgressor>().OnEnemyStartAggro(game.Target("Spider"));
    EXPECT_TRUE(game.IsShown("AggressionPanel/Shown"));
    EXPECT_TRUE(game.IsShown("EnemyHealthBar/Shown"));
    const DamageTaker& spider = game.The<DamageTaker>("Spider");
    game.Run("tap AttackButton");
    EXPECT_LT(game.Fill("EnemyHealthBar"), 1);
    EXPECT_FLOAT_EQ(game.Fill("EnemyHealthBar"), spider.CurHealth() / spider.MaxHealth());
    game.Run("tap AttackButton 5");
    EXPECT_FALSE(game.IsShown("EnemyHealthBar/Shown"));
}

TEST(Hud, SleepStopsTheClockForAMomentAndSavesAtOnce)
{
    HudGame game;
    int endings = 0;
    // An ending is counted only if the game window is already showing when the event comes, so a
    // total of 1 checks both the number of events and their order.
    game.The<ImportantEventsPanel>().SleepEndEvent.Subscribe(&game, [&] { endings += game.IsShown("GameWindow"); });
    game.Press(Input::isSleepAction);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 1);
    // The time scale is 0 here, so the end of the sleep has to be timed by a clock that the scale
    // does not stop.
    game.Wait(3.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(game.IsShown("SleepAdvice"));
}

TEST(Hud, SleepAndDeathThatCannotSaveSayIt)
{
    HudGame game;
    // A folder now stands under the name of the save, so the game cannot write a file there.
    std::filesystem::create_directory(Files::UserFolder() + "save");
    game.Press(Input::isSleepAction);
    EXPECT_TRUE(game.IsShown("SleepAdvice") && game.IsShown("SaveFailMessage/Shown"));
    game.Wait(5.1f);
    EXPECT_FALSE(game.IsShown("SaveFailMessage/Shown"));

    game.The<PlayerDamageTaker>().TakeDamage(nullptr, 1e6f, false);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("DeathAdvice"); }, 3));
    EXPECT_TRUE(game.IsShown("SaveFailMessage/Shown"));
}

TEST(Hud, UnderThePauseWindowKeysDoNothingAndGreatMomentsWaitTheirTurn)
{
    HudGame game("Acorn: { extends: Corn, at: [0, 0, 1] }");
    game.Run("wait 1\ntap PauseButton");
    // Both moments are asked for while the pause window is open. The acorn lies within reach, so
    // key E would pick it up if keys still worked.
    Input::isSleepAction = true;
    game.The<ImportantEventsPanel>().ShowWindow(ImportantEventType::Death);
    game.Run("key E\nwait 5");
    EXPECT_FALSE(game.The<PlayerPicker>().IsItemPicked());
    EXPECT_FALSE(game.IsShown("ImportantEventsWindow") || game.IsShown("GameWindow"));

    game.Run("tap ResumeButton");
    // Death must come first although sleep was asked for earlier. Each wait also requires the game
    // window to be hidden, so the advice is seen as part of its moment.
    for (const char* advice : {"DeathAdvice", "SleepAdvice"})
        EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown(advice) && !game.IsShown("GameWindow"); }, 5)) << advice;
}

TEST(Hud, APressWhileDyingWaitsForTheRevivalUnlessItIsForADoor)
{
    HudGame game("Door: { extends: Teleport, with: { to: Far } }\nFar: { at: [20, 0, 20] }");
    game.Wait(1);
    game.The<PlayerDamageTaker>().TakeDamage(nullptr, 1000, false);
    game.Run("tap TeleportButton");
    // The jump is asked for after the fatal damage and has to be kept until the mouse lives again.
    // The tap on the door must be dropped: Far lies at x = 20, while the mouse has to stay below
    // 1.
    Input::isJumpPressed = true;
    EXPECT_TRUE(game.WaitUntil([&] { return game.Mouse().Position().y > 1; }, 12));
    EXPECT_FALSE(game.The<PlayerDamageTaker>().IsDead());
    EXPECT_LT(game.Mouse().Position().x, 1);
}
