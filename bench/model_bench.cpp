/*
 * Times two pieces of model work without drawing: building the catalogue's models, and posing one
 * animated mouse.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "support/test_game.h"

#include <benchmark/benchmark.h>

namespace {

/// More than any one scene has to build while it loads.
void BuildEveryModel(benchmark::State& state)
{
    const TestGame game("{}");
    // Gathered before the timing, so an iteration only constructs and builds. DoNotOptimize keeps
    // the compiler from dropping the unused results.
    const std::vector<const Node*> descriptions = Content::All(Model::catalogue);
    for ([[maybe_unused]] auto iteration : state)
        for (const Node* description : descriptions)
            benchmark::DoNotOptimize(Model(*description).Build(0, {}));
    state.counters["models"] = double(descriptions.size());
}

void PoseARunningMouse(benchmark::State& state)
{
    TestGame game("Mouse: {Animator: {controller: mouse}}");
    Animator& animator = game.The<Animator>("Mouse");
    const Model& mouse = *Asset<Model>::Named("mouse");
    animator.SetFloat("speed", 0.7f);
    for ([[maybe_unused]] auto iteration : state) {
        // Advances the animation, so the matrices are asked for at a new moment each time.
        game.Frame();
        benchmark::DoNotOptimize(animator.SkinMatrices(mouse).data());
    }
}

BENCHMARK(BuildEveryModel)->Unit(benchmark::kMillisecond);
BENCHMARK(PoseARunningMouse)->Unit(benchmark::kMicrosecond);

} // namespace
