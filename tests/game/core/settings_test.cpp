/*
 * Checks that player settings reach the engine objects they control. The interface settings are
 * changed through their components and must act at once and again after a restart, while the grass
 * setting is applied when the spawn of the player is broadcast.
 */
#include "engine/graphics/terrain/terrain.h"
#include "engine/sound/listener.h"
#include "engine/system/application.h"
#include "engine/widgets/canvas.h"
#include "game/core/messenger.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, TakeEffectAtOnceAndAgainAfterARestart)
{
    // The resolution runs from min to max as the setting rises: at 0.25 it is 1600 - 0.25 * 400 =
    // 1500 by 900 - 0.25 * 200 = 850.
    TestGame game(withManagers + R"(
Interface:
  CanvasScaler: {}
  UISizeSetting: { canvasScaler: ., minResolution: [1600, 900], maxResolution: [1200, 700] }
  VolumeSetting: {}
  FpsSetting: {})");
    game.Run(
        "call UISizeSetting.ChangeUISize 0.25\ncall VolumeSetting.ChangeVolume 0.5\ncall FpsSetting.ChangeFPS 0.3");
    // The first pass reads the values just set, the second those restored by the restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(game.The<CanvasScaler>().referenceResolution, Vec2(1500, 850));
        EXPECT_EQ(Listener::Volume(), 0.5f);
        EXPECT_EQ(Application::Get().targetFrameRate, 39);
        game.Restart();
    }
}

TEST(Settings, GrassGrowsToTheSettingWhenThePlayerSpawns)
{
    TestGame game(withManagers + "Glade: { extends: Glade, GrassSetting: {} }");
    // The last two pairs fit 0.1 + 0.4 * setting; 0.05 would give 0.12 there but has to give no
    // grass.
    const std::pair<const char*, float> densities[] = {{"0.05", 0}, {"0.1", 0.14f}, {"1", 0.5f}};
    SceneObject& player = SceneObject::Create("Player");
    for (const auto& [setting, density] : densities) {
        game.Run(std::string("set SettingsManager.curGrass ") + setting);
        Messenger<SceneObject&>::Broadcast(Oskren::GameEvent::PLAYER_SPAWNED, player);
        EXPECT_FLOAT_EQ(Terrain::Active()->DetailDensity(), density);
    }
}

} // namespace
