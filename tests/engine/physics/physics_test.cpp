/*
 * Puts small scenes through the physics code and checks trigger messages, casts against solids,
 * and a character controller that is moved by hand. A Doorman component stores what its object is
 * told, and the tests read that record through TestGame. The trigger tests move the walker, let a
 * little game time pass and then compare records, while the controller tests call Move directly
 * and read the position straight after. The scene text of the walker is shared by both groups.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/ground.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

/// Writes down what touches its object.
class Doorman : public Component {
public:
    // Empties the record as it hands it over, so a later call tells only what came since.
    std::string Heard() { return std::exchange(heard, {}); }

    std::function<void()> onEnter;
    std::vector<Vec3> normals;

private:
    void OnTriggerEnter(Collider& other) override
    {
        // The entry is written before onEnter runs, so it is on record even when the reaction ends
        // this very object.
        heard += "+" + other.Object().Name();
        if (onEnter)
            onEnter();
    }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.Object().Name(); }
    void OnControllerHit(const ControllerHit& hit) override { normals.push_back(hit.normal); }

    std::string heard;
};

REGISTER_COMPONENT(Doorman)

const std::string walker =
    "Walker: {layer: Player, at: [0, 0.51, 0], CharacterController: {radius: 0.5}, Doorman: {}}\n";
const std::string pond =
    "Pond: {layer: Water, at: [10, 0, 0], SphereCollider: {radius: 2, isTrigger: true}, Doorman: {}}\n";

// The wait gives the game time to find the new contacts. Without it, several moves would follow
// each other with no game time between them.
void PutWalker(TestGame& game, Vec3 place)
{
    game.Target("Walker").SetPosition(place);
    game.Wait(0.05f);
}

TEST(Triggers, TellBothSidesAndFollowTheContactTable)
{
    // Deaf shares Pond's place, so the walker passes through both. Neither record may name it,
    // which shows that the pair of layers decides who is told, and not the distance alone.
    TestGame game(walker + pond + "Deaf: {layer: Scaner, at: [10, 0, 0], SphereCollider: {isTrigger: true}}");
    PutWalker(game, {10, 0, 0});
    // Still inside, 1 from the centre of a sphere of radius 2, so this move must add no second
    // enter.
    PutWalker(game, {10, 0, 1});
    PutWalker(game, {0, 0, 0});
    EXPECT_EQ(game.The<Doorman>("Walker").Heard(), "+Pond-Pond");
    EXPECT_EQ(game.The<Doorman>("Pond").Heard(), "+Walker-Walker");
}

TEST(Triggers, SwitchingOffReportsNoExitAndSwitchingOnANewEnter)
{
    const std::function<void(Collider&, bool)> switches[] = {
        [](Collider& collider, bool on) { collider.SetEnabled(on); },
        [](Collider& collider, bool on) { collider.Object().SetActive(on); },
    };
    for (const auto& turn : switches) {
        TestGame game(walker + pond);
        PutWalker(game, {10, 0, 0});
        for (const bool on : {false, true}) {
            turn(game.The<Collider>("Pond"), on);
            game.Wait(0.05f);
        }
        // The first +Pond comes from walking in, the second from switching on. A reported exit
        // would stand between them as -Pond.
        EXPECT_EQ(game.The<Doorman>("Walker").Heard(), "+Pond+Pond");
    }
}

TEST(Triggers, AnObjectMayEndItselfInsideItsOwnTrigger)
{
    for (const bool destroys : {false, true}) {
        TestGame game(walker + pond);
        SceneObject& water = game.Target("Pond");
        // Pond ends in the middle of its own enter message. The walker must still be told of that
        // enter, whichever side hears first.
        game.The<Doorman>("Pond").onEnter = [&] { destroys ? water.Destroy() : water.SetActive(false); };
        PutWalker(game, {10, 0, 0});
        PutWalker(game, {0, 0, 0});
        EXPECT_EQ(game.The<Doorman>("Walker").Heard(), "+Pond");
        // The walker has left by now, so a hit here could only be a collider of Pond that outlived
        // the switching off or the destruction.
        EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 1, LayerMask::All()).empty());
    }
}

TEST(Casts, MeetEveryKindOfSolidOnTheirLayersAndPassThroughTriggers)
{
    // Each shape reaches 2 from its centre towards the ray, for example radius 1 at scale 2, so
    // one set of distances serves them all.
    const char* solids[] = {"BoxCollider: {size: 4}", "SphereCollider: {radius: 2}",
                            "scale: 2, SphereCollider: {radius: 1}", "CapsuleCollider: {radius: 2, height: 9}",
                            "MeshCollider: {model: cube}"};
    for (const std::string solid : solids) {
        SCOPED_TRACE(solid);
        Driver::Options options;
        options.scene = "Range";
        options.files = {{"models/cube.yaml", "cube: {parts: [{box: 4, color: FFFFFF}]}"},
                         {"scenes/Range.yaml",
                          "Mist: {layer: Terrain, at: [0, 0, 4], SphereCollider: {isTrigger: true}}\n"
                          "Solid: {layer: Terrain, at: [0, 0, 10], "
                              + solid + "}"}};
        TestGame game(options);
        const LayerMask terrain = LayerMask::Of({"Terrain"});
        const auto ray = Physics::Raycast(Vec3(0), worldForward, 20, terrain);
        const auto ball = Physics::SphereCast(Vec3(0), 0.5f, worldForward, 20, terrain);
        ASSERT_TRUE(ray && ball);
        // The near face is at 10 - 2 = 8, and a ball of radius 0.5 stops with its centre at 7.5.
        // Mist at 4 lies on the way and must not stop either.
        EXPECT_NEAR(ray->distance, 8, 0.05f);
        EXPECT_NEAR(ball->distance, 7.5f, 0.05f);
        EXPECT_NEAR(ray->normal.z, -1, 0.01f);
        EXPECT_FALSE(Physics::Raycast(Vec3(0), worldForward, 7, terrain));
        EXPECT_FALSE(Physics::Raycast(Vec3(0), worldForward, 20, LayerMask::Of({"Floor"})));
        // The sphere reaches z = 8.2, just into the solid, and its radius of 2.2 takes in Mist's
        // centre 2 away. Overlaps count triggers, unlike casts, hence two.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 2.2f, terrain).size(), 2u);
    }
}

TEST(Controller, SlidesAlongWallsAndTakesSmallStepsWhicheverWayIsUp)
{
    for (const std::string turn : {"0", "[0, 0, 90]", "[180, 0, 0]", "[40, 70, 10]"}) {
        SCOPED_TRACE(turn);
        // The raw text ends in four spaces, so the walker's line lands at the depth of Floor, Kerb
        // and Wall. That makes it a child of the yard, turned along with it.
        TestGame game("World: {extends: Yard, turn: " + turn + "}", R"(
Yard:
  children:
    Floor: {layer: Floor, at: [0, -1, 0], BoxCollider: {size: [60, 2, 60]}}
    Kerb: {layer: Floor, at: [0, 0, 13], BoxCollider: {size: [60, 0.4, 20]}}
    Wall: {layer: Floor, at: [0, 0, 7], BoxCollider: {size: [60, 9, 0.1]}}
    )" + walker);
        SceneObject& body = game.Target("Walker");
        for (int i = 0; i < 100; ++i)
            game.The<CharacterController>().Move(body.Rotation() * Vec3(0.05f, -0.02f, 0.1f));
        // In the yard's own axes, 100 moves give x = 5. The kerb begins at z = 3 with its top at
        // 0.2, so y = 0.2 + 0.5. The wall's face at 6.95 holds the centre at 6.45, short of the 10
        // asked for.
        EXPECT_LT(Distance(body.LocalPosition(), {5, 0.7f, 6.45f}), 0.1f);
        EXPECT_TRUE(std::ranges::any_of(game.The<Doorman>().normals,
                                        [&](Vec3 normal) { return glm::dot(normal, body.Forward()) < -0.99f; }));
    }
}

TEST(Controller, WalksTenThousandRandomStepsWithoutStickingOrFallingThrough)
{
    // The last Wall copy stands at 78 degrees near one at 90, so the two close to a wedge of 12
    // degrees in which a round body could jam. The start at 52, 52 is about 28 from the scatter
    // centre, outside its radius of 18.
    Driver::Options options;
    options.scene = "Hills";
    options.files = {{"terrain/hills.yaml",
                      "testHills: {size: 60, paints: {moss: {color: moss}}, features: [{bumps: 3, scale: 16}]}"},
                     {"scenes/Hills.yaml", R"(
Land: {layer: Terrain, Terrain: {landscape: testHills}, TerrainCollider: {}}
Wall:
  layer: Floor
  BoxCollider: {size: [60, 60, 0.2]}
  copies: [[30, 0, 5], [30, 0, 55], {at: [5, 0, 30], turn: 90}, {at: [55, 0, 30], turn: 90}, {at: [10, 0, 30], turn: 78}]
Block: {layer: Floor, BoxCollider: {size: [4, 9, 1]}, scatter: {seed: 1, count: 14, center: [34, 30], radius: 18}}
Post: {layer: Terrain, CapsuleCollider: {radius: 1, height: 12}, scatter: {seed: 2, count: 14, center: [34, 30], radius: 18}}
Walker: {layer: Player, at: [52, 52], lift: 1, CharacterController: {radius: 0.5}}
)"}};
    TestGame game(options);
    auto& controller = game.The<CharacterController>();
    // Gives the straight distance between start and end, not the length of the path. The push down
    // after each step keeps the body on falling ground.
    const auto walk = [&](float heading, int steps) {
        const Vec3 from = controller.Position();
        for (int i = 0; i < steps; ++i) {
            controller.Move(AngleAxis(heading, worldUp) * worldForward * 0.3f);
            controller.Move(-worldUp * 0.3f);
        }
        return Distance(from, controller.Position());
    };
    float travelled = 0;
    for (int leg = 0; leg < 400; ++leg) {
        const float heading = Random::Range(0.0f, 360.0f);
        travelled += walk(heading, 25);
        const Vec3 place = controller.Position();
        // The centre should ride about one radius, 0.5, above the land; 0.1 of that is slack.
        ASSERT_GT(place.y, Ground::Current()->HeightAt(place.x, place.z) + 0.4f) << "leg " << leg;
        ASSERT_TRUE(std::min(place.x, place.z) > 5 && std::max(place.x, place.z) < 55) << "leg " << leg;

        // Tries eight headings from one place, three steps or 0.9 each, and keeps the best. The
        // body is put back after each try, so the tries neither build on each other nor move the
        // start of the next leg.
        float freest = 0;
        for (int way = 0; way < 8; ++way) {
            freest = std::max(freest, walk(heading + 45.0f * static_cast<float>(way), 3));
            controller.Object().SetPosition(place);
        }
        ASSERT_GT(freest, 0.6f) << "leg " << leg;
    }
    // 400 legs of 25 steps of 0.3 would make 3000 on open level ground. Half of that leaves room
    // for walls, posts and sliding.
    EXPECT_GT(travelled, 1500);
}

} // namespace
