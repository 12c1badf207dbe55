#include "engine/graphics/rooms.h"

#include "engine/graphics/drawing/model_batches.h"
#include "engine/graphics/viewpoint.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// Three rooms in a row along z, each seeing the next through a doorway in the middle of their shared wall; the second
// doorway is wider. A thing stands in the middle of each room, one to the side in the last two, and one in no room.
const char* const house = R"(
Near: {at: [0, 5, 0], Room: {size: [20, 10, 20]}}
Far: {at: [0, 5, 20], Room: {size: [20, 10, 20]}}
Beyond: {at: [0, 5, 40], Room: {size: [20, 10, 20]}}
FirstDoor: {at: [0, 5, 10], Doorway: {size: [4, 10, 2]}}
SecondDoor: {at: [0, 5, 30], Doorway: {size: [16, 10, 2]}}
Things:
  static: true
  model: die
  scale: 3
  copies: [[0, 1, 5], [0, 1, 25], [8, 1, 25], [0, 1, 45], [8.4, 1, 45], [12, 1, 35]]
)";

/// Where the things stand that a view draws, by their x and z.
std::set<std::pair<float, float>> Drawn(Vec3 eye)
{
    const Viewpoint view = Viewpoint::Perspective(eye, noRotation, 55, 16.0f / 9, 0.1f);
    std::set<std::pair<float, float>> drawn;
    for (const ModelBatch& batch : VisibleModels(view, nullptr).batches) {
        for (const ModelInstance& instance : batch.instances)
            drawn.emplace(instance.rows[0].w, instance.rows[2].w);
    }
    return drawn;
}

using Places = std::set<std::pair<float, float>>;

TEST(Rooms, AThingInARoomIsDrawnOnlyWhereItShowsThroughTheDoorwaysOnTheWay)
{
    const TestGame game(house);
    const struct {
        const char* why;
        Vec3 eye;
        Places drawn;
    } cases[] = {
        {"in the near room, looking through both doorways", {0, 2, -8}, {{0, 5}, {0, 25}, {0, 45}, {12, 35}}},
        {"in the middle room", {0, 2, 12}, {{0, 25}, {8, 25}, {0, 45}, {8.4f, 45}, {12, 35}}},
        {"in a doorway, which reaches behind the eye", {0, 2, 9.5f}, {{0, 25}, {8, 25}, {0, 45}, {8.4f, 45}, {12, 35}}},
        {"outside every room", {0, 2, -30}, {{0, 5}, {0, 25}, {8, 25}, {0, 45}, {8.4f, 45}, {12, 35}}},
    };
    for (const auto& [why, eye, drawn] : cases)
        EXPECT_EQ(Drawn(eye), drawn) << why;
}

TEST(Rooms, AClosedDoorwayOrAMapHidesNothingThatTheyShouldShow)
{
    const TestGame game(house);
    game.Target("FirstDoor").SetActive(false);
    EXPECT_EQ(Drawn({0, 2, -8}), (Places{{0, 5}, {12, 35}})) << "nothing shows through a doorway that is shut";

    const Viewpoint map = Viewpoint::Overhead({-20, -20}, {20, 60}, {.smallest = 0});
    EXPECT_EQ(VisibleModels(map, nullptr).batches.front().instances.size(), 6u) << "a map shows every room";
}

} // namespace
