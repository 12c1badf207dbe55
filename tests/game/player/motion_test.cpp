/*
 * Runs the game frame by frame under simulated keys, touches and axes, and measures how the mouse
 * and its camera move. A test builds a PlayerGame from a short scene text, gives input through
 * Hold, a script for Run or the Input fields, and compares positions and angles with expected
 * numbers. Many of these follow from a running speed of 10 units a second. Hold also checks the
 * camera while it runs, so a test of motion can fail because of the view. Managers are reached
 * through global pointers, and the tests change skins and buildings after the game has been built.
 */
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/ground.h"
#include "engine/scene/random.h"
#include "engine/system/input.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/motion/player_move.h"
#include "game/player/player_teleporter.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

const std::string hills = "hills: { size: 200, paints: { moss: { color: moss } }, features: [{ level: 12 }, "
                          "{ bumps: 6, scale: 25 }] }";
const std::string land = "Land: { layer: Terrain, Terrain: { landscape: hills }, TerrainCollider: {} }\n";
// The four Fence copies stand at 35 and 165 on both axes and enclose the square that the random
// run must stay inside. A panel is 140 long and the gap between opposite ones is 130, so the
// panels cross at the corners and leave no opening.
const std::string wood = land + R"(
Oak:
  layer: Terrain
  MeshCollider: { model: oak }
  clear: 12
  scatter: { seed: 1, count: 12, center: [100, 100], size: [110, 110], spacing: 28 }
Stone:
  layer: Terrain
  MeshCollider: { model: stone }
  scatter: { seed: 2, count: 90, center: [100, 100], size: [120, 120], scale: [0.3, 2] }
Fence:
  layer: Floor
  BoxCollider: { size: [140, 400, 2] }
  copies: [[100, 35], [100, 165], { at: [35, 100], turn: 90 }, { at: [165, 100], turn: 90 }]
)";
// The centre is at z 15 and the radius is 5, so a mouse running from the origin meets the bark at
// z 10, after about one second.
const std::string trunk = "Trunk: { layer: Terrain, at: [0, 0, 15], CapsuleCollider: { radius: 5, height: 120 } }\n";

// Zero means upright, and about 90 means clinging to a vertical trunk.
float Lean(const SceneObject& object)
{
    return Angle(object.Up(), worldUp);
}

/// Holds a key, and checks in every frame that the camera is clear of everything solid and has the mouse in view.
void Hold(
    PlayerGame& game, const char* key, float seconds, const std::function<void()>& eachFrame = [] {})
{
    Keys::Press(key);
    for (int frame = 0; frame < seconds * Driver::framesPerSecond; ++frame) {
        game.Frame();
        const Camera& camera = *Camera::Main();
        // A small sphere around the camera must touch neither layer, which catches a camera that
        // has slipped into a wall, a trunk or the ground.
        ASSERT_TRUE(Physics::OverlapSphere(camera.Position(), 0.2f, LayerMask::Of({"Terrain", "Floor"})).empty());
        const Vec3 onScreen = camera.WorldToScreen(game.Target("Body").Position());
        // A positive z means the point lies in front of the camera. Without that test, a point
        // behind it could still project to coordinates inside the screen.
        ASSERT_TRUE(onScreen.z > 0 && onScreen.x > 0 && onScreen.x < Screen::Size().x && onScreen.y > 0
                    && onScreen.y < Screen::Size().y)
            << "frame " << frame << ": " << onScreen.x << ", " << onScreen.y;
        eachFrame();
    }
    // The extra frame lets the game see the key released before the caller reads positions or
    // presses the next key.
    Keys::Release(key);
    game.Frame();
}

} // namespace

TEST(PlayerMove, SpeedAndJumpFollowTheSkinTheBuildingsAndThePlace)
{
    using enum LocationType;
    // A nestLevel of -1 means not built. The height is where the mouse is put down, so a case with
    // 20 is measured high above one with 0.
    const struct {
        SkinType skin;
        LocationType where;
        int nestLevel;
        float height, speed, jump;
    } cases[] = {
        {SkinType::Simple, Forest, -1, 0, 10, 10},    {SkinType::Gray, Forest, -1, 0, 12, 10},
        {SkinType::Gray, House, -1, 0, 10, 11},       {SkinType::Home, ForestHole_Lobby, 2, 0, 17, 10},
        {SkinType::Ghost, House_Lobby, 1, 0, 10, 11}, {SkinType::Knight, Forest, 1, 0, 5.75f, 10},
        {SkinType::Knight, House, 0, 20, 7.5f, 10},   {SkinType::Simple, House_Lobby, 0, 20, 10, 10},
    };
    PlayerGame game;
    for (const auto& each : cases) {
        SCOPED_TRACE(NameOf(each.skin) + " in " + NameOf(each.where));
        Managers::skin->curSkin = each.skin;
        // Both nests get the same level, so a case does not depend on which of them the place
        // takes into account.
        for (const auto nest : {ConstructionType::Forest_Bedroom_Nest, ConstructionType::House_Bedroom_Nest})
            Managers::holes->FindBuilding(nest)->curUpgrade = each.nestLevel;
        game.The<PlayerTeleporter>().Teleporting(each.where, {0, each.height, 0}, noRotation);
        // Speed and jump are read after one frame in the new place, with the skin and the
        // buildings already set.
        game.Frame();
        EXPECT_FLOAT_EQ(game.The<PlayerMove>().MoveSpeed(), each.speed);
        EXPECT_FLOAT_EQ(game.The<PlayerMove>().JumpHeight(), each.jump);
    }
}

TEST(PlayerMove, RunsBacksAtHalfSpeedTurnsAndIsStoppedByAWall)
{
    PlayerGame game("Wall: { layer: Floor, at: [20, 0, 0], BoxCollider: { size: [2, 20, 100] } }");
    Hold(game, "W", 1);
    EXPECT_NEAR(game.Mouse().Position().z, 10, 0.3);
    Hold(game, "S", 1);
    // One second backwards covers 5 units, half of the 10 run forwards, and so ends at z 5.
    EXPECT_NEAR(game.Mouse().Position().z, 5, 0.3);
    Hold(game, "D", 0.5f);
    Hold(game, "W", 3);
    // The wall is 2 thick around x 20, so its near face is at 19. Three seconds would carry a free
    // mouse 30 units, but it stops with its centre 0.45 short of the face.
    EXPECT_NEAR(game.Mouse().Position().x, 18.55, 0.05);
    // A wall on the Floor layer is not climbed, unlike the trunk on the Terrain layer further
    // down.
    EXPECT_LT(Lean(game.Mouse()), 1);

    // With its back to the wall, the camera has to come forward.
    game.Run("place 14 0 0 270");
    Hold(game, "S", 1.5f);
    // Backing from x 14 at 5 units a second for 1.5 seconds would reach 21.5, so the mouse ends up
    // pressed against the wall. The camera must stay on the near side of the face at 19, yet more
    // than 2 units from the mouse.
    EXPECT_LT(Camera::Main()->Position().x, 19);
    EXPECT_GT(Distance(Camera::Main()->Position(), game.Mouse().Position()), 2);
}

TEST(PlayerMove, JumpsLightlyAndNotAgainInTheAir)
{
    PlayerGame game;
    game.Run("key Space");
    float top = 0;
    const double start = Time::Now();
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            top = std::max(top, game.Mouse().Position().y);
            // Jump is pressed again whenever the mouse is above height 1. If a second jump were
            // accepted in the air, both the top of 2 and the flight time of 0.8 seconds would be
            // exceeded.
            Oskren::Input::isJumpPressed = game.Mouse().Position().y > 1;
            return game.The<PlayerMove>().isGrounded;
        },
        2));
    EXPECT_NEAR(top, 2, 0.15);
    EXPECT_NEAR(Time::Now() - start, 0.8, 0.1);
}

TEST(PlayerMove, AJumpAndASwipeGoAsFarAtAnyFrameRate)
{
    for (const float rate : {12.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        PlayerGame game;
        Oskren::Input::isJumpPressed = true;
        Touches::Begin(Touches::mouse, {100, 100});
        float top = 0;
        // The loop includes both ends, so the finger starts at 100 and finishes exactly at 460
        // whatever the rate. The time simulated is slightly over one second, enough for the whole
        // jump.
        for (float frame = 0; frame <= rate; ++frame) {
            Touches::Move(Touches::mouse, {100 + 360 * frame / rate, 100});
            game.GetEngine().Frame(1 / rate);
            top = std::max(top, game.Mouse().Position().y);
        }
        EXPECT_NEAR(top, 2, 0.05);
        // A swipe of 360 pixels turns the camera by 90 degrees, which is 4 pixels to a degree.
        EXPECT_NEAR(game.Number("PlayerCameraPos.m_rotAngle"), 90, 1);
    }
}

TEST(PlayerMove, RunsOverHillsWithoutHopsOrJitterAndStandsStillOnThem)
{
    PlayerGame game(land, hills);
    game.Run("place 30 22 30 40\nwait 2");
    const SceneObject& body = game.Target("Body");
    Vec3 position = body.Position();
    Vec3 velocity{0};
    Vec3 view = Camera::Main()->Object().Forward();
    float steepest = 0, worstJolt = 0, worstSwing = 0;
    Hold(game, "W", 15, [&] {
        ASSERT_TRUE(game.The<PlayerMove>().isGrounded);
        // The exchange stores the new position and returns that of the frame before, so the step
        // is the movement within one frame.
        const Vec3 step = body.Position() - std::exchange(position, body.Position());
        // The first frame has no earlier step to compare with. Afterwards the jolt is the
        // difference between two successive steps, which shows a hop or a stutter even when the
        // average speed is right.
        if (velocity != Vec3(0))
            worstJolt = std::max(worstJolt, Distance(step, velocity));
        velocity = step;
        const Vec3 nextView = Camera::Main()->Object().Forward();
        worstSwing = std::max(worstSwing, Angle(std::exchange(view, nextView), nextView));
        steepest = std::max(steepest, Lean(game.Mouse()));
    });
    // Proves that the route really was hilly. On flat ground the limits on jolt and swing would
    // say little.
    EXPECT_GT(steepest, 20);
    EXPECT_LT(worstJolt, 0.06f);
    EXPECT_LT(worstSwing, 1.5f);

    // The mouse gets a moment to come to rest, and then must not slide down the slope for three
    // seconds.
    game.Wait(0.2f);
    const Vec3 rest = game.Mouse().Position();
    game.Wait(3);
    EXPECT_LT(Distance(rest, game.Mouse().Position()), 0.01f);
}

TEST(PlayerMove, RunsOverRootsOfAnySizeAndPastATrunkThatItOnlyBrushes)
{
    // The tops of the roots range from 0.25 to 3.6 units. The last obstacle is an upright trunk of
    // radius 5 at x 4.6, which reaches just 0.4 across the line the mouse runs along.
    for (const std::string obstacle :
         {"at: [0, 0, 10], CapsuleCollider: { radius: 0.25, height: 40, axis: X }",
          "at: [0, 0.3, 10], CapsuleCollider: { radius: 0.6, height: 40, axis: X }",
          "at: [0, 0, 10], turn: 35, CapsuleCollider: { radius: 1, height: 40, axis: X }",
          "at: [0, 1.6, 10], CapsuleCollider: { radius: 2, height: 40, axis: X }",
          "at: [0, 0, 10], BoxCollider: { size: [40, 1, 3] }", "at: [0, 0, 10], BoxCollider: { size: [40, 6, 3] }",
          "at: [4.6, 0, 10], CapsuleCollider: { radius: 5, height: 100 }"}) {
        for (const std::string floor : {"Floor", "Terrain"}) {
            SCOPED_TRACE(obstacle + " on " + floor);
            PlayerGame game("Root: { layer: Terrain, " + obstacle + " }");
            // The obstacle stays on Terrain while the ground changes layer, so the crossing is
            // tried both with a shared layer and with two different ones.
            game.Target("Level").SetLayer(Layer::Named(floor));
            Hold(game, "W", 3.5f);
            // On open ground 3.5 seconds would give 35 units, so this leaves about 11 for the time
            // lost in climbing over.
            EXPECT_GT(game.Mouse().Position().z, 24);
            EXPECT_NEAR(game.Mouse().Position().y, 0, 0.05);
            EXPECT_GT(game.Mouse().Forward().z, 0.9f);
        }
    }
}

TEST(PlayerMove, ClimbsATrunkAndComesDownHeadFirstOrBackwardsOrByJumping)
{
    for (const std::string way : {"head first", "backwards", "jumping"}) {
        SCOPED_TRACE(way);
        PlayerGame game(trunk);
        Hold(game, "W", 2.5f);
        game.Wait(1);
        // One second goes on reaching the bark, and the other 1.5 seconds at 10 units a second
        // give a height of 15. The wait before this check shows that the mouse clings there
        // without input.
        EXPECT_NEAR(game.Mouse().Position().y, 15, 2);
        EXPECT_NEAR(Lean(game.Mouse()), 90, 3);

        if (way == "head first") {
            // Turns the mouse about half round on the bark, so that running forward leads down.
            Hold(game, "D", 1.05f);
            Hold(game, "W", 2.5f);
        } else if (way == "backwards") {
            // Backwards is half as fast, so the 15 units take about 3 of the 4 seconds.
            Hold(game, "S", 4);
        } else {
            Hold(game, "Space", 2.5f);
        }
        EXPECT_NEAR(game.Mouse().Position().y, 0, 0.05);
        EXPECT_LT(Lean(game.Mouse()), 1);
    }
}

TEST(PlayerMove, TenMinutesOfRandomInputNeverLeaveTheMouseOutsideOrStuck)
{
    PlayerGame game(wood, hills);
    game.Run("place 100 22 100");
    // The fixed seed repeats the same inputs in every run, so a failure can be reproduced. The
    // loops add up to 40 * 30 * 30, or 36,000 frames.
    RandomSource chance(7);
    for (int spell = 0; spell < 40; ++spell) {
        const Vec3 start = game.Mouse().Position();
        float furthest = 0;
        for (int move = 0; move < 30; ++move) {
            // The range leans towards running forward, and half of the moves have no turn, so the
            // mouse covers ground instead of circling.
            Oskren::Input::SetVertAxis(chance.Range(-0.4f, 2.0f));
            Oskren::Input::SetHorAxis(chance.Value() < 0.5f ? 0 : chance.Range(-1.0f, 1.0f));
            Oskren::Input::isJumpPressed = chance.Value() < 0.15f;
            for (int frame = 0; frame < 30; ++frame) {
                game.Frame();
                const Vec3 eye = Camera::Main()->Position();
                ASSERT_GT(eye.y, Ground::Current()->HeightAt(eye.x, eye.z) + 0.1f);
            }
            const Vec3 place = game.Mouse().Position();
            ASSERT_TRUE(place.x > 35 && place.x < 165 && place.z > 35 && place.z < 165);
            ASSERT_GT(place.y, Ground::Current()->HeightAt(place.x, place.z) - 0.1f);
            furthest = std::max(furthest, Distance(start, place));
        }
        // Being stuck is judged by the furthest point reached in 30 moves, not by the last one, so
        // a mouse that ran off and came back passes.
        ASSERT_GT(furthest, 5);
    }
}

TEST(PlayerMove, TheDriverWalksItThroughAWoodAndSaysWhenThereIsNoWay)
{
    // Outside lies at z 190, beyond the fence at 165, so no route from inside leads there.
    PlayerGame game(wood + R"(
Navigation: { NavSurface: {} }
Goals: { children: { Goal: { scatter: { seed: 3, count: 30, center: [100, 100], size: [120, 120] } } } }
Outside: { at: [100, 190] }
)",
                    hills);
    game.Run("place 100 22 100\nwait 2");
    for (SceneObject* goal : game.Target("Goals").Children()) {
        // The sphere spans 1.5 to 7.5 units above the goal. Anything solid in it means the goal
        // lies in or under an obstacle, and such goals are skipped.
        const bool isUnderSomething =
            !Physics::OverlapSphere(goal->Position() + 4.5f * worldUp, 3, LayerMask::All()).empty();
        if (isUnderSomething)
            continue;
        // The walk finds its target by name, so one goal at a time is called Next and is renamed
        // once it has been reached.
        goal->SetName("Next");
        game.Run("walk-to Next");
        EXPECT_LT(Distance(game.Mouse().Position(), goal->Position()), 3);
        goal->SetName("Visited");
    }
    EXPECT_ANY_THROW(game.Run("walk-to Outside"));
}

TEST(PlayerCamera, SwingsWithASwipeButNotWithADragOnAWidgetAndComesBackOnTheMove)
{
    PlayerGame game("Screen: { CanvasScaler: {}, children: { Pad: { size: [300, 300], Image: {}, Button: {} } } }");
    const auto swing = [&] { return game.Number("PlayerCameraPos.m_rotAngle"); };
    game.Run("drag 640 360 1000 360 0.5");
    // This drag begins on the Pad in the middle of the screen, so it belongs to the widget and the
    // camera must not turn at all.
    EXPECT_EQ(swing(), 0);
    game.Run("drag 100 100 460 100 0.5");
    EXPECT_NEAR(swing(), 90, 4);
    game.Run("drag 100 100 580 100 0.5");
    // The second swipe of 480 pixels adds 120 degrees to the earlier 90. The sum of 210 is
    // reported as -150, since the angle wraps at half a turn.
    EXPECT_NEAR(swing(), -150, 8);
    Hold(game, "W", 2);
    EXPECT_NEAR(swing(), 0, 1);

    game.The<PlayerTeleporter>().Teleporting(LocationType::Forest, {80, 0, 80}, noRotation);
    // No frame runs after the teleport, so the camera must have moved along within the call
    // itself.
    EXPECT_LT(Distance(Camera::Main()->Position(), game.Mouse().Position()), 8);
}
