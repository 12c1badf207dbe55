/*
 * Walks the mouse through the shipped House scene with scripted commands and held keys, to check
 * that the place can be used as it is laid out: things gnawed, water drunk, legs and ramps
 * climbed, shelters entered and no corner that holds the mouse for good. Results are read from the
 * mouse's position and tilt. Many coordinates, heights and waiting times belong to this layout, so
 * moving a piece of furniture can call for new numbers here.
 */
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/system/input.h"
#include "game/core/managers.h"
#include "game/player/player_hide.h"
#include "game/player/player_manager.h"
#include "game/world/chores/ruin_item.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// The cottage with no animals in it and no help pages to stop the clock.
class Cottage : public testing::Test {
protected:
    Cottage()
    {
        game.SilenceHelp();
        game.Target("Wildlife").SetActive(false);
        game.Wait(0.5f);
    }

    static SceneObject& Mouse() { return *Managers::player->playerGO; }
    static auto Experience()
    {
        // The level stands first because pairs compare from the left: level 3 with 5 points is
        // more than level 2 with 90, so a level gained during a drink still counts as a rise.
        return std::pair(Managers::player->levelingData.curLevel, Managers::player->levelingData.curExp);
    }

    ShippedGame game{"House"};
};

TEST_F(Cottage, EveryKindOfThingIsGnawedAndEveryWaterDrunk)
{
    for (const char* thing : {"Gnawable3", "Gnawable2", "Gnawable1", "Gnawable5", "Gnawable4", "Gnawable6"}) {
        game.Run(fmt::format("walk-to {}\ntap RuinButton\nwait 2.5", thing));
        EXPECT_TRUE(game.The<RuinItem>(thing).IsRuined()) << thing;
    }
    for (const char* water : {"Water/WaterBowl", "Water/Puddle"}) {
        game.Run(fmt::format("walk-to {}\nwait 30", water));
        // Read after the walk and the long wait, so that only the drink can account for the
        // difference.
        const auto before = Experience();
        game.Run("tap DrinkButton\nwait 4");
        EXPECT_GT(Experience(), before) << water;
    }
}

TEST_F(Cottage, ATableLegIsClimbedAndTheEdgeLeadsDownAgain)
{
    game.Run("place 138 0 47.9 90\nkey W 3.3\nwait 0.5");
    EXPECT_NEAR(Mouse().Position().y, 15, 0.2f);
    game.Run("key W 4.5\nwait 1.5");
    EXPECT_NEAR(Mouse().Position().y, 0, 0.2f);
    // Height alone would not do, since the mouse may still cling to the leg near the floor. An
    // upward part above 0.99 allows a tilt of about 8 degrees.
    EXPECT_GT(Mouse().Up().y, 0.99f);
}

TEST_F(Cottage, EveryRampIsRunUp)
{
    const struct {
        const char* ramp;
        float top;
    } cases[] = {{"Atlas", 6}, {"Peel", 15}, {"Ruler", 4.4f}, {"Scarf", 10}};
    for (const auto& [name, top] : cases) {
        const SceneObject& ramp = game.Target(name);
        // Starts 3 behind the foot of the ramp and faces the way it rises, so that W alone leads
        // up.
        const Vec3 start = ramp.Position() - ramp.Forward() * 3.0f;
        game.Run(fmt::format("place {} 0 {} {}", start.x, start.z, EulerAngles(ramp.Rotation()).y));
        Keys::Press("W");
        EXPECT_TRUE(game.WaitUntil([&] { return Mouse().Position().y > top - 0.1f; }, 5)) << name;
        // The wait above ends 0.1 below the top, at 5.9 for Atlas. The key is held a little longer
        // to get the mouse onto it, and after a second's rest it must still be there.
        game.Wait(0.2f);
        Keys::Release("W");
        game.Wait(1);
        EXPECT_NEAR(Mouse().Position().y, top, 0.2f) << name;
    }
}

// Paths cross the sides of a ramp where they are low enough to step over, so there they must be climbed.
TEST_F(Cottage, EveryRampIsClimbedOverTheSidesOfItsFoot)
{
    for (const char* name : {"Atlas", "Peel", "Ruler", "Scarf"}) {
        const SceneObject& ramp = game.Target(name);
        const SceneObject& top = game.Target(fmt::format("{}/Slope/Top", name));
        const float yaw = EulerAngles(ramp.Rotation()).y, halfWidth = top.LocalScale().x / 2;
        for (const float side : {1.0f, -1.0f}) {
            // Stands 1.5 up from the foot and 0.7 outside the edge, then turns 60 degrees towards
            // the ramp: with a ramp at 90, the heading is 30 from the right and 150 from the left.
            const Vec3 beside = ramp.Position() + ramp.Forward() * 1.5f + ramp.Right() * side * (halfWidth + 0.7f);
            game.Run(fmt::format("place {} 0 {} {}", beside.x, beside.z, yaw - side * 60));
            Keys::Press("W");
            // Success is the tilt: the mouse's up must come within 5 degrees of the slope's own.
            EXPECT_TRUE(game.WaitUntil([&] { return Angle(Mouse().Up(), top.Up()) < 5; }, 2))
                << name << (side > 0 ? " from the right" : " from the left");
            Keys::Release("W");
        }
    }
}

TEST_F(Cottage, LowFurnitureHidesTheMouseAndKeepsTheCatOut)
{
    for (const char* piece : {"Sofa", "Armchair", "Sink", "Dresser", "Shelves", "Bath", "Wardrobe", "Bed"}) {
        game.Run(fmt::format("walk-to {}/Shelter", piece));
        EXPECT_TRUE(Mouse().GetComponent<PlayerHide>()->IsHidden()) << piece;
        const NavPath catsWay =
            Navigation::FindPath(game.Target("Start").Position(), Mouse().Position(), {.fitsLowPassages = false});
        // The cat has either no path at all or one that ends more than 3.5 short of the mouse. The
        // empty check must come first, as back() needs a corner.
        EXPECT_TRUE(catsWay.corners.empty() || Distance(catsWay.corners.back(), Mouse().Position()) > 3.5f) << piece;
    }
}

TEST_F(Cottage, RandomKeysNeverTrapTheMouseOrPutTheCameraBehindAWall)
{
    // The fixed seed makes each run press the same keys, so a failure can be repeated; one more
    // draw anywhere shifts all that follow.
    RandomSource random(1);
    const auto mash = [&] {
        for (const auto& [key, chance] :
             {std::pair("W", 0.85f), {"S", 0.08f}, {"A", 0.2f}, {"D", 0.2f}, {"Space", 0.25f}}) {
            // Each key is drawn by itself, so several can be down together, even W and S.
            if (random.Value() < chance)
                Keys::Press(key);
        }
        game.Wait(random.Range(0.1f, 1.2f));
        DeviceInput::ReleaseAll();
        // One frame with no key down separates this round from the next.
        game.Frame();
    };
    // Switched off so that the random steps cannot lead out through a hole.
    game.Target("Holes").SetActive(false);
    const SceneObject& shell = game.Target("Shell");

    for (int visit = 0; visit < 40; ++visit) {
        // Used without a check, so walkable ground must lie within 30 of each point drawn from the
        // 224 by 154 area.
        const Vec3 start = *Navigation::NearestPoint({random.Range(0.0f, 224.0f), 0, random.Range(0.0f, 154.0f)}, 30);
        game.Run(fmt::format("place {} {} {} {}", start.x, start.y, start.z, random.Range(0, 360)));
        for (int turn = 0; turn < 10; ++turn) {
            mash();
            const Vec3 middle = Mouse().Position() + Mouse().Up() * 0.45f;
            const Vec3 toEye = Camera::Main()->Position() - middle;
            // The ray runs from the body to the camera and no further. Only a hit on a direct
            // child of Shell fails; other things on the layer may stand in between.
            const auto hit = Physics::Raycast(middle, Normalized(toEye), glm::length(toEye), LayerMask::Of({"Floor"}));
            EXPECT_FALSE(hit && hit->collider->Object().Parent() == &shell)
                << fmt::format("by {} {} {}", middle.x, middle.y, middle.z);
        }
        // Taken after the ten rounds, so it is the spot they ended in that must be escaped, by
        // more than 15 within 100 further rounds. The height check catches a fall through the
        // floor.
        const Vec3 from = Mouse().Position();
        const auto gotAway = [&] { return Distance(from, Mouse().Position()) > 15; };
        for (int turn = 0; turn < 100 && !gotAway(); ++turn)
            mash();
        ASSERT_TRUE(gotAway() && Mouse().Position().y > -1) << fmt::format("stuck at {} {} {}", from.x, from.y, from.z);
    }
}

} // namespace
