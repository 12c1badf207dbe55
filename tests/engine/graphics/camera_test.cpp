/*
 * Checks which of two cameras is the main one, and where it puts world points on a 1280x720
 * screen.
 */
#include "engine/graphics/camera.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

TEST(Camera, TheLastEnabledProjectsOntoTheScreen)
{
    const TestGame game(R"(
First: {Camera: {}}
Second: {at: [0, 2, 0], turn: 90, Camera: {fieldOfView: 90}})");
    // Second looks along +x. At depth 10 its 90 degrees reach 10 units up, which is 360 pixels, so
    // 5 units sideways are 180. Behind the camera the depth is negative.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 2, 0}, {640, 360, 10}},
        {{10, 12, 0}, {640, 720, 10}},
        {{10, 2, -5}, {820, 360, 10}},
        {{-4, 2, 0}, {640, 360, -4}},
    };
    for (const auto& [world, screen] : cases)
        EXPECT_LT(Distance(Camera::Main()->WorldToScreen(world), screen), 0.01f) << screen.x << ", " << screen.y;

    game.Target("Second").SetActive(false);
    EXPECT_EQ(Camera::Main(), &game.The<Camera>("First"));
}

} // namespace
