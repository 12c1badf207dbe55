#include "engine/graphics/terrain/landscape.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/baked.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

/// Land of the given features, whose corner is at (1000, 5, 0).
Driver::Options Land(const std::string& features)
{
    Driver::Options options;
    options.scene = "Land";
    options.files = {
        {"scenes/Land.yaml", "Land: {at: [1000, 5, 0], Terrain: {landscape: test}}"},
        {"terrain/test.yaml", "test: {size: 100, paints: {moss: {}, path: {}}, features: " + features + "}"}};
    return options;
}

TEST(Terrain, FeaturesShapeAndPaintTheLandInOrder)
{
    const TestGame game(Land(R"([
        {at: [30, 70], edge: 20, raise: 10},
        {at: [30, 80], radius: 4, edge: 2, level: 3},
        {through: [[20, 20], [50, 20], [80, 20]], radius: 2, edge: 2, raise: -1, paint: path},
        {at: [70, 60], radius: 10, water: -1, depth: 2},
        {through: [[70, 60], [70, 86]], radius: 2, water: -1, depth: 0.5},
        {rim: 2, edge: 6, raise: 20}])"));
    const struct {
        const char* what;
        float x, z, height, path, water;
    } cases[] = {
        {"untouched", 50, 40, 0, 0, 0},
        {"hilltop", 30, 70, 10, 0, 0},
        {"hillside", 40, 70, 5, 0, 0},
        {"flat cut into the hill", 32, 80, 3, 0, 0},
        {"path", 41, 21, -1, 1, 0},
        {"beside the path", 40, 24, 0, 0, 0},
        {"pond", 70, 60, -3, 0, 1},
        {"pond beside the stream, which has no bank there", 74, 60, -2.5f, 0, 1},
        {"stream", 70, 80, -1.5f, 0, 1},
        {"rim", 0, 50, 20, 0, 0},
        {"beyond the edge", -40, 50, 20, 0, 0},
    };
    const Ground& ground = *Ground::Current();
    // The build lays the land out once, and the game takes it from there.
    const TempFolder folder;
    Baked::SetFolder(folder.Path());
    Baked::SetKeeping(true);
    const Landscape worked(*Content::Find("terrain", "test"));
    Baked::SetKeeping(false);
    ASSERT_TRUE(Files::Exists(folder.Path() + "test.land"));
    const Landscape baked(*Content::Find("terrain", "test"));
    for (const auto& [what, x, z, height, path, water] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(ground.HeightAt(1000 + x, z), 5 + height, 0.01f);
        EXPECT_NEAR(ground.PaintAt(Node::Scalar("path"), 1000 + x, z), path, 0.01f);
        EXPECT_EQ(ground.PaintAt(Node::Scalar("water"), 1000 + x, z), water);
        for (const Landscape* land : {&worked, &baked}) {
            EXPECT_EQ(land->HeightAt({x, z}), ground.HeightAt(1000 + x, z) - 5);
            EXPECT_EQ(land->ShareAt(1, {x, z}), ground.PaintAt(Node::Scalar("path"), 1000 + x, z));
            EXPECT_EQ(land->WaterDepthAt({x, z}) > 0, water == 1);
        }
    }
    EXPECT_GT(ground.NormalAt(1040, 70).x, 0.5f);
}

TEST(Terrain, BadDataNamesItsPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[{paint: lava}]", "no paint 'lava'"}, {"[{edge: 0}]", "above 0"}, {"[{hill: 3}]", "hill"}};
    for (const auto& [features, complaint] : cases) {
        const auto load = [features = features] { TestGame(Land(features)).The<Terrain>().Land(); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr("terrain/test.yaml:1"), testing::HasSubstr(complaint))));
    }
}

} // namespace
