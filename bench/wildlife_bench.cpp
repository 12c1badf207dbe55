#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/wildlife/ai_spawner.h"
#include "support/shipped_game.h"

#include <benchmark/benchmark.h>

namespace {

/// A frame of the summer forest without drawing, at the largest population, with the mouse among the spiders.
void ForestFrame(benchmark::State& state)
{
    ShippedGame game("Menu");
    Managers::player->levelingData.curLevel = 100;
    game.GoTo("ForestSummer");
    game.Run("set AISpawner.nextSpawnInterval 1\nwait 60\nplace SpruceWood\nwait 3");
    for ([[maybe_unused]] auto iteration : state) {
        Managers::player->curHealthPercent = 1;
        Time::SetScale(1); // A help window must not stop what is being measured.
        game.Frame();
    }
    state.counters["animals"] = game.The<AISpawner>().LivingCount();
}

BENCHMARK(ForestFrame)->Unit(benchmark::kMillisecond)->Iterations(7200);

} // namespace
