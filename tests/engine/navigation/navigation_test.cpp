/*
 * Walks agents over a small yard and checks the paths found, the motion along them, links,
 * avoidance and the reuse of a baked mesh. The colliders on the Floor layer give the walkable
 * ground, on which Navigation finds paths and NavAgent follows them as frames pass. The tests
 * share the yard's text and its three landmarks; the last one has a yard of its own and changes
 * the global wallWidening between restarts, so it sets it back at the end.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/baked.h"
#include "engine/scene/reflection.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// How much wider the wall is than the data says, as a saved game may size a collider otherwise.
float wallWidening = 0;

// Changes the collider as it is created, so the wall in the game differs from the wall in the
// data. It needs a BoxCollider on the same object, and adds to the size that the data gave.
class Widener : public Component {
    void OnCreate() override { GetComponent<BoxCollider>()->size.x += wallWidening; }
};

REGISTER_COMPONENT(Widener)

// A yard with a wall across most of it, and beyond a gap an island.
const std::string yard = R"(
Navigation: {NavSurface: {}}
Yard: {layer: Floor, at: [0, -1, 0], BoxCollider: {size: [40, 2, 40]}}
Wall: {layer: Floor, at: [-5, 2, 0], BoxCollider: {size: [30, 4, 1]}}
Island: {layer: Floor, at: [36, -1, 0], BoxCollider: {size: [20, 2, 20]}}
Runner: {at: [0, 0, -10], NavAgent: {speed: 10, acceleration: 20}}
)";
// The wall spans x from -20 to 10 and the yard ends at 20, so the way from start to behindWall
// leads round the wall's right end. The island begins at 26, six units beyond the shore.
const Vec3 start{0, 0, -10};
const Vec3 behindWall{0, 0, 10};
const Vec3 island{36, 0, 0};

TEST(Navigation, PathsAreCompletePartialOrInvalid)
{
    TestGame game(yard);
    const NavPath round = Navigation::FindPath(start, behindWall);
    EXPECT_EQ(round.status, PathStatus::Complete);
    // Rounding the wall near x 10.5 makes two legs of about 14.5 each, so 29 or so in all.
    EXPECT_NEAR(round.Length(), 30, 2);

    const NavPath toShore = Navigation::FindPath(start, island);
    EXPECT_EQ(toShore.status, PathStatus::Partial);
    EXPECT_NEAR(toShore.corners.back().x, 19.5f, 1);
    EXPECT_EQ(Navigation::FindPath({0, 0, -90}, start).status, PathStatus::Invalid);

    // The point is 3 units off the yard's edge at z -20, so a search of 5 reaches the ground and
    // one of 2 does not.
    EXPECT_NEAR(Navigation::NearestPoint({0, 0, -23}, 5).value().z, -19.5f, 1);
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, -23}, 2));
}

TEST(Navigation, AnAgentSpeedsUpWalksRoundAndStopsShort)
{
    TestGame game(yard);
    auto& agent = game.The<NavAgent>();
    agent.stoppingDistance = 3;
    agent.SetDestination(behindWall);
    game.Wait(0.25f);
    // An acceleration of 20 for a quarter of a second gives 5. After three quarters it would be
    // 15, but the agent's speed holds it to 10.
    EXPECT_NEAR(Length(agent.Velocity()), 5, 0.5f);
    game.Wait(0.5f);
    EXPECT_NEAR(Length(agent.Velocity()), 10, 0.01f);
    game.Wait(4);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_NEAR(agent.RemainingDistance(), 3, 0.05f);
    // The last leg is straight, so the distance through the air equals what remains of the path.
    EXPECT_NEAR(Distance(agent.Position(), behindWall), 3, 0.1f);
}

TEST(Navigation, AnAgentWaitsAtALinkUntilItIsCarriedAcross)
{
    TestGame game(yard + "Leap: {at: [18, 0, 0], NavLink: {end: [10, 0, 0]}}");
    auto& agent = game.The<NavAgent>();
    // The link bridges the water, so the island that gave only a partial path before is now fully
    // reached. The link's end is an offset: 18 + 10 = 28.
    EXPECT_EQ(agent.SetDestination(island), PathStatus::Complete);
    game.Wait(5);
    ASSERT_TRUE(agent.IsOnLink());
    EXPECT_NEAR(agent.Position().x, 18, 0.5f);
    EXPECT_NEAR(agent.LinkEnd().x, 28, 0.5f);
    agent.CompleteLink();

    // A new path may begin on the very end of a link.
    for (const Vec3& goal : {start, island}) {
        agent.SetDestination(goal);
        // The agent already stands at an end of the link, so a single frame must put it on the
        // link. The first goal takes it back to the yard and the second over to the island again.
        game.Frame();
        ASSERT_TRUE(agent.IsOnLink());
        agent.CompleteLink();
    }
    game.Wait(3);
    EXPECT_LT(Distance(agent.Position(), island), 0.1f);
}

TEST(Navigation, AgentsPassOthersWithoutTouchingAndStepOutOfWhoeverIsAtTheirGoal)
{
    const struct {
        const char* other;
        Vec3 goal;
        float leastGap, shortfall;
    } cases[] = {
        {"at: [0, 0, -14], NavObstacle: {radius: 1}", {0, 0, -19}, 1.1f, 0},
        {"at: [0, 0, -19], NavAgent: {radius: 1, speed: 10, acceleration: 20}", {0, 0, -19}, 1.1f, 0},
        {"at: [0, 0, -15], NavObstacle: {radius: 1}", {0, 0, -15}, 0, 1.5f},
        {"at: [11.5, 0, 0], NavObstacle: {radius: 3}", behindWall, 0, 0}, // it is pressed against the wall's end
    };
    for (const auto& [other, goal, leastGap, shortfall] : cases) {
        SCOPED_TRACE(other);
        TestGame game(yard + "Other: {" + other + "}");
        // Asked for by name, because in one case Other is an agent too.
        auto& agent = game.The<NavAgent>("Runner");
        agent.SetDestination(goal);
        // Sends the other agent to where this one starts, so that the two meet head on.
        if (const auto oncoming = game.Target("Other").GetComponent<NavAgent>())
            oncoming->SetDestination(start);
        // The gap is checked on every frame, not just at the end, since agents that brush past
        // each other would be apart again by then.
        for (int frame = 0; frame < 360; ++frame) {
            game.Frame();
            ASSERT_GE(Distance(agent.Position(), game.Target("Other").Position()), leastGap);
        }
        EXPECT_FALSE(agent.HasPath());
        EXPECT_NEAR(Distance(agent.Position(), goal), shortfall, 0.1f);
    }
}

TEST(Navigation, TheGameTakesTheBakedMeshOnlyWhileEverySolidIsAsItWasBaked)
{
    // The wall comes before the surface, so that it is widened before the mesh is baked or looked for.
    const std::string widenedYard = R"(
Yard: {layer: Floor, at: [0, -1, 0], BoxCollider: {size: [40, 2, 40]}}
Wall: {layer: Floor, at: [-5, 2, 0], BoxCollider: {size: [30, 4, 1]}, Widener: {}}
Navigation: {NavSurface: {}}
)";
    // Declared before the game, the folder and the flag outlive it, as the hook refers to both.
    const TempFolder baked;
    bool isBaking = true;
    Driver::Options options;
    options.scene = "Yard";
    options.files["scenes/Yard.yaml"] = widenedYard;
    options.beforeStart = [&] {
        Baked::SetFolder(baked.Path());
        Baked::SetKeeping(isBaking);
    };
    TestGame game(options);
    const std::string path = baked.Path() + "Yard.navmesh";
    ASSERT_TRUE(Files::Exists(path));
    // Kept to show at the end that neither restart has written the mesh again.
    const auto written = std::filesystem::last_write_time(path);

    // From the same data a wall 20 units wider closes the way round it, so the baked mesh will not do.
    isBaking = false;
    // Widened by 20 about its middle at -5, the wall spans -30 to 20 and meets the yard's edge.
    // The baked mesh would still give a complete path, so a partial one shows that it was passed
    // over.
    for (const auto& [widening, status] : {std::pair(0.0f, PathStatus::Complete), {20.0f, PathStatus::Partial}}) {
        wallWidening = widening;
        game.Restart();
        EXPECT_EQ(Navigation::FindPath(start, behindWall).status, status) << "widened by " << widening;
    }
    wallWidening = 0;
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(baked.Path())), 1) << "only the baker keeps";
}

} // namespace
