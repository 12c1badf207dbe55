/*
 * Moves, disables and re-materials balls in a running scene, and checks after each change which of
 * them VisibleModels returns for two opposite views from the origin. No frame is stepped between a
 * change and its check, so the answer has to follow the change at once. Row supplies the scene,
 * and SeenAt reduces the batches to one z for each instance, which is enough to tell the balls
 * apart because no two share a z when they are checked.
 */
#include "engine/graphics/drawing/model_batches.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/viewpoint.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAre;

/// Balls of radius 1 straight ahead of an eye at the origin, each seen to 47 units unless its material says more.
Driver::Options Row()
{
    Driver::Options options;
    options.scene = "Row";
    options.files = {{"scenes/Row.yaml", R"(
Near: {model: testBall, static: true, at: [0, 0, 10]}
Beside: {model: testBall, static: true, at: [0, 0, 12]}
Far: {model: testBall, static: true, at: [0, 0, 100]}
Walker: {model: testBall, at: [0, 0, 14]})"},
                     {"models/test.yaml", "testBall: {parts: [{ball: 1, color: FFFFFF}]}"},
                     {"materials/test.yaml", "farSighted: {sight: 3}"}};
    return options;
}

/// How far ahead each thing in sight stands.
std::vector<float> SeenAt(const Viewpoint& view)
{
    std::vector<float> distances;
    for (const ModelBatch& batch : VisibleModels(view, nullptr).batches) {
        // The last column of an instance's rows holds its position, so a ball at [0, 0, 12] gives
        // 12 and one behind the eye gives a negative number.
        for (const ModelInstance& instance : batch.instances)
            distances.push_back(instance.rows[2].w);
    }
    return distances;
}

TEST(ModelBatches, WhatMovesOrChangesIsSeenAfreshWhereverItWasLastSeen)
{
    TestGame game(Row());
    const Viewpoint ahead = Viewpoint::Perspective(Vec3(0), noRotation, 55, 1, 0.3f);
    const Viewpoint behind = Viewpoint::Perspective(Vec3(0), Euler({0, 180, 0}), 55, 1, 0.3f);
    const auto move = [&](const char* name, float z) { game.Target(name).SetPosition({0, 0, z}); };
    ASSERT_THAT(SeenAt(ahead), UnorderedElementsAre(10, 12, 14));
    EXPECT_THAT(SeenAt(behind), UnorderedElementsAre());

    move("Far", 20);
    EXPECT_THAT(SeenAt(ahead), UnorderedElementsAre(10, 12, 14, 20)) << "come into range";
    move("Far", 100);
    move("Beside", -12);
    EXPECT_THAT(SeenAt(ahead), UnorderedElementsAre(10, 14)) << "gone out of range and out of view";
    EXPECT_THAT(SeenAt(behind), UnorderedElementsAre(-12));

    ModelRenderer& beside = *game.Target("Beside").GetComponent<ModelRenderer>();
    // Beside is turned off while only the view behind shows it, so that view must end empty and
    // the one ahead must lose nothing.
    beside.SetEnabled(false);
    EXPECT_THAT(SeenAt(ahead), UnorderedElementsAre(10, 14)) << "the others keep their own records";
    EXPECT_THAT(SeenAt(behind), UnorderedElementsAre());
    // Far has not moved from 100, where it was out of sight until now; only the material's sight
    // of 3 brings it in.
    game.Target("Far").GetComponent<ModelRenderer>()->SetMaterial(Asset<Material>::Named("farSighted"));
    EXPECT_THAT(SeenAt(ahead), UnorderedElementsAre(10, 14, 100)) << "seen further in another material";
    beside.SetEnabled(true);
    move("Walker", 60);
    EXPECT_THAT(SeenAt(ahead), UnorderedElementsAre(10, 60, 100));
    EXPECT_THAT(SeenAt(behind), UnorderedElementsAre(-12));
}

} // namespace
