/*
 * Times engine frames of a crowded scene that is written here as text. The components below are
 * registered so that the scene can name them: one does a trifle of work each frame, the other
 * keeps agents finding new paths. The benchmark's argument adds idle objects to the same crowd, so
 * comparing its two runs shows what idleness costs.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "support/test_game.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

class Stopwatch : public Component {
    void OnFrame() override { seconds += Time::Delta(); }

    float seconds = 0;
};

/// Keeps its agent walking.
class Wanderer : public Component {
    // OnFrame uses the agent unchecked, so a Wanderer needs a NavAgent on its own object, as
    // Walker has.
    void OnStart() override { agent = GetComponent<NavAgent>(); }
    void OnFrame() override
    {
        // This is true before the first path as well as after each one ends. The range of 50 to
        // 250 lies evenly about 150, the centre that the scene scatters its objects around.
        if (!agent->HasPath())
            agent->SetDestination({Random::Range(50.0f, 250.0f), 0, Random::Range(50.0f, 250.0f)});
    }

    Ref<NavAgent> agent;
};

REGISTER_COMPONENT(Stopwatch, Wanderer)

/// A frame without drawing. The argument is a number of further objects, static or inactive, which should cost nothing.
void CrowdedFrame(benchmark::State& state)
{
    Driver::Options options;
    options.scene = "Crowd";
    options.files["terrain/crowd.yaml"] =
        "crowd: {size: 300, paints: {moss: {color: moss}}, features: [{bumps: 2, scale: 50}]}";
    options.files["scenes/Crowd.yaml"] = R"(
Land: {layer: Terrain, Terrain: {landscape: crowd}, TerrainCollider: {}}
Navigation: {NavSurface: {}}
Block:
  static: true
  layer: Terrain
  BoxCollider: {size: [1.5, 4, 1.5]}
  scatter: &everywhere {seed: 1, count: 2000, center: [150, 150], size: [280, 280]}
Pool:
  layer: Water
  SphereCollider: {radius: 3, isTrigger: true}
  scatter: {seed: 2, count: 500, center: [150, 150], size: [280, 280]}
Watch: {Stopwatch: {}, scatter: {seed: 3, count: 1000, center: [150, 150], radius: 100}}
Walker:
  layer: Player
  NavAgent: {speed: 8}
  Wanderer: {}
  SphereCollider: {isTrigger: true}
  scatter: {seed: 4, count: 30, center: [150, 150], radius: 100}
)";
    // Each pass adds two groups of 2000, one static and one inactive, so 20,000 gives five passes
    // and 0 gives none. A remainder below 4000 is dropped. The text must go at the end, because
    // the alias it uses has to follow its anchor in Block.
    for (int i = 0; i < state.range(0) / 4000; ++i) {
        options.files["scenes/Crowd.yaml"] +=
            fmt::format("Still{0}: {{static: true, scatter: *everywhere}}\n"
                        "Asleep{0}: {{active: false, Stopwatch: {{}}, BoxCollider: {{}}, scatter: *everywhere}}\n",
                        i);
    }
    TestGame game(options);
    // Lets the scene start up and settle before the timing begins.
    game.Wait(1);
    for (auto _ : state)
        game.Frame();
}
BENCHMARK(CrowdedFrame)->Arg(0)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
