#include "desktop/scene_scale.h"

#include <gtest/gtest.h>

TEST(SceneScale, ShrinksOnlyAsFarAsTheMachineNeedsAndGrowsBack)
{
    // One machine, under a load that comes and goes. The time is that of a picture at full size.
    const struct {
        float milliseconds, share;
    } loads[] = {{22, 1}, {35, 0.8f}, {60, 0.64f}, {500, 0.5f}, {35, 0.8f}, {15, 1}};
    SceneScale scale;
    for (const auto& [milliseconds, share] : loads) {
        for (int frame = 0; frame < 600; ++frame) {
            const float sceneChange = frame % 100 == 0 ? 900 : 0;
            scale.NotePicture(milliseconds * scale.Share() * scale.Share() + sceneChange);
            if (frame > 300) {
                ASSERT_EQ(scale.Share(), share) << "at " << milliseconds << " ms";
            }
        }
    }
}
