#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "game/wildlife/walking.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

// Behind a stone, a step towards the way round its left can make the way round its right look better, and back.
TEST(Replanning, AnAgentThatAsksForItsWayAgainAndAgainStillArrives)
{
    ShippedGame game("ForestSummer");
    const Vec3 goal = Navigation::NearestPoint({295.2f, 0.2f, 282.9f}, 5).value();
    for (const Vec3& start : {Vec3(307.45f, 0.6f, 291.55f), Vec3(309, 0.6f, 292.5f), Vec3(320, 1, 300)}) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.SetPosition(start);
        NavAgent& agent = walker.AddComponent<NavAgent>();
        SetPace(agent, 11.5f);
        for (int tick = 0; tick < 60; ++tick) {
            agent.SetDestination(goal);
            game.Wait(0.1f);
        }
        EXPECT_LT(Distance(walker.Position(), goal), 2) << "from " << start.x << " " << start.z;
        walker.Destroy();
    }
}
