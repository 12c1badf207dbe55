/*
 * Builds scenes and templates from text and checks what comes out: inherited fields, resolved
 * references, scattered places, positions in space and the replies to driving commands. Two
 * components registered here, Jar and Slope, stand in the scenes. Jar carries one field of each
 * sort that the tests set or read, and Slope gives a ground whose height can be worked out by
 * hand. Failures are checked by their message, which has to name the place and the offending word.
 */
#include "engine/scene/action.h"
#include "engine/scene/baked.h"
#include "engine/scene/ground.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/scene/template.h"
#include "engine/system/error.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <filesystem>

// The flags add up to 7 at most, which is why a taste of 8 is refused further down. Sour with
// Salty is 2 + 4 = 6.
NAMED_FLAGS(Taste, Plain = 0, Sweet = 1, Sour = 1 << 1, Both = Sweet | Sour, Salty = 4)

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Portion {
    Taste taste = Taste::Plain;
    int count = 1;
    FIELDS(taste, count)
};

class Jar : public Component {
public:
    void Fill(int amount) { volume += static_cast<float>(amount); }

    float volume = 1;
    std::string label;
    std::vector<Portion> portions;
    Ref<Jar> next;
    Action opened;
    Asset<Template> refill;
    FIELDS(volume, label, portions, next, opened, refill)
    OPERATIONS(Fill)
};

/// Rises along x, with a path along z = 0.
class Slope : public Component, public Ground {
    const HeightGrid& Grid() const override { return grid; }
    float HeightAt(float x, float /*z*/) const override { return x / 2; }
    // At right angles to the rise: along (2, 1, 0) the dot product is -2 + 2 = 0.
    Vec3 NormalAt(float /*x*/, float /*z*/) const override { return Normalized(Vec3(-1, 2, 0)); }
    // The paint asked for is ignored, so a rule that avoids path meets this band. The edge at
    // exactly z = 5 counts as unpainted.
    float PaintAt(const Node& /*paint*/, float /*x*/, float z) const override { return std::abs(z) < 5 ? 1 : 0; }

    HeightGrid grid;
};

REGISTER_COMPONENT(Jar, Slope)

TEST(Content, TemplatesExtendTemplatesAndTakeParameters)
{
    TestGame game(
        "Mine: {extends: Big, with: {text: jam}, Jar: {portions: [{taste: [Sour, Salty]}]}, children: {Spoon: ~}}",
        R"(
Small:
  with: {text: empty}
  Jar: {volume: 2, portions: [{count: 7}, {count: 8}]}
  children: {Lid: {Jar: {label: $text}}, Spoon: {}}
Big: {extends: Small, Jar: {next: Lid}, children: {Lid: {Jar: {volume: 9}, copies: [[0, 1, 0], [0, 2, 0]]}}}
)");
    // Volume 2 comes down from Small through Big. The list of portions is replaced as a whole and
    // not merged, so one portion is left, with the default count of 1 and not 7.
    EXPECT_EQ(game.Run("get Jar.volume\nget Jar.portions"), "2\n[{\"taste\": 6, \"count\": 1}]");
    EXPECT_EQ(game.Run("get Jar.next.label\nget Jar.next.volume"), "\"jam\"\n9");
    // Spoon is taken away by ~ and Lid is there twice through its copies, so two children remain.
    ASSERT_EQ(game.Target("Mine").ChildCount(), 2);
    EXPECT_EQ(game.Target("Mine").Child(1).Position(), Vec3(0, 2, 0));
    // The parameter given by Mine must not reach back into the template, where label still has
    // Small's default.
    EXPECT_EQ(Asset<Template>::Named("Big")->Peek<Jar>()->next->label, "empty");
}

TEST(Content, AReferenceMeansTheNearestObjectThatFits)
{
    TestGame game(R"(
Left: {children: {Jam: {Jar: {}}, A: {Jar: {next: Jam, opened: "Right/Jam:Jar.Fill 4"}}}}
Right: {children: {B: {Jar: {next: Jam}, children: {Jam: {}}}, Jam: {active: false, Jar: {}}}}
)");
    // A finds Jam beside it. B has a child Jam without a Jar, which does not fit a reference to a
    // Jar, so the search goes on to the sibling, although that one is inactive.
    EXPECT_EQ(game.The<Jar>("A").next->Object().Path(), "Left/Jam");
    EXPECT_EQ(game.The<Jar>("B").next->Object().Path(), "Right/Jam");
    game.The<Jar>("A").opened.Run();
    // The default volume of 1 plus the 4 in the action's text. The action also reaches an inactive
    // object.
    EXPECT_EQ(game.The<Jar>("B").next->volume, 5);
}

TEST(Content, BadContentNamesItsFileItsLineAndTheOffender)
{
    const struct {
        const char* secondLine;
        const char* offender;
    } cases[] = {
        {"Jug: {}", "Jug"},
        {"Jar: {volum: 1}", "volum"},
        {"Jar: {volume: much}", "much"},
        {"Jar: {volume: nan}", "nan"},
        {"Jar: {volume: 1, volume: 2}", "volume"},
        {"Jar:", "Jar"},
        {"Jar: {portions: [{taste: Bitter}]}", "Bitter"},
        {"Jar: {portions: [{taste: 8}]}", "8"},
        {"Jar: {next: Nowhere}", "Nowhere"},
        {"Jar: {opened: Jar.Spill}", "Spill"},
        {"Jar: {refill: Barrel}", "Barrel"},
        {"Jar: {label: $text}", "text"},
        {"{with: {typo: 1}, Jar: {}}", "typo"},
        {"layer: Attic", "Attic"},
        {"extends: Barrel", "Barrel"},
        {"at: [1, 2]", "ground"},
        {"at: [1, 2, 3, 4]", "at"},
        {"{at: [1, 2, 3], scatter: {seed: 1, count: 1, radius: 1, onGround: false}}", "center"},
        {"CharacterController: {radius: 0}", "radius"},
        {"BoxCollider: {size: [1, -1, 1]}", "size"},
        {"MeshCollider: {detail: 9}", "detail"},
        {"Slider: {}", "knob"},
        {"sprite: no_such_picture", "no_such_picture"},
        {"SoundSource: {clip: no_such_tune}", "no_such_tune"},
    };
    for (const auto& [secondLine, offender] : cases) {
        EXPECT_THAT([line = secondLine] { TestGame game(std::string("A:\n  ") + line + "\nB: {}"); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("scenes/Fixture.yaml:2: "), HasSubstr(offender))));
    }
    // A template that holds itself would unfold without end. The first case goes through a child,
    // the next through a list of copies.
    EXPECT_THAT([] { TestGame game("A: Box", "Box: {children: {Inner: Box}}"); },
                ThrowsMessage<Error>(HasSubstr("templates/fixture.yaml:1: 'Box' contains itself")));
    EXPECT_THAT([] { TestGame game("A: Box", "Box: {children: {Inner: {copies: [Box]}}}"); },
                ThrowsMessage<Error>(HasSubstr("templates/fixture.yaml:1: 'Inner' contains itself")));
    EXPECT_THAT([] { TestGame game("A: {}\n---\nB: {}"); }, ThrowsMessage<Error>(HasSubstr("Fixture.yaml:2: ")));
}

TEST(Content, ScatterKeepsItsRulesAndDependsOnlyOnItsOwnSeed)
{
    // Returns the places in the order in which the ferns are found, so comparing two runs compares
    // order as well as position.
    const auto scatter = [](int gameSeed) {
        Driver::Options options;
        options.seed = gameSeed;
        options.scene = "Meadow";
        options.files["scenes/Meadow.yaml"] = R"(
Land: {Slope: {}}
Oak: {at: [10, 20], clear: 8}
Fern: {Jar: {}, scatter: {seed: 4, count: 60, radius: 40, spacing: 3, avoid: [path]}}
)";
        TestGame game(options);
        std::vector<Vec3> places;
        for (const Jar* fern : Scenes::FindComponents<Jar>())
            places.push_back(fern->Position());
        return places;
    };
    const auto places = scatter(1);
    // Asserted before the loop, which would pass without checking anything on an empty list.
    ASSERT_EQ(places.size(), 60u);
    EXPECT_EQ(places, scatter(2));
    for (const Vec3& place : places) {
        EXPECT_FLOAT_EQ(place.y, place.x / 2);
        EXPECT_GE(std::abs(place.z), 5);
        EXPECT_GE(std::hypot(place.x - 10, place.z - 20), 8);
        // The count takes in the fern itself, at distance 0, so 1 means that no other is nearer
        // than 3.
        EXPECT_EQ(std::ranges::count_if(places, [&](Vec3 other) { return Distance(place, other) < 3; }), 1);
    }
}

TEST(Content, ScatterTakesItsPlacesFromTheBakeOnlyWhereItsRuleStandsAsItWasBaked)
{
    // One rule in two places: the bake of the first would not do for the second.
    const TempFolder folder;
    // No value plays without a bake folder, true bakes into it, and false reads from it. The
    // settings are made in beforeStart because the scattering is done by the time the constructor
    // returns.
    const auto scatter = [&](std::optional<bool> isBaking) {
        Driver::Options options;
        options.scene = "Meadow";
        options.files = {
            {"scenes/Meadow.yaml", R"(
Land: {Slope: {}}
Near: {children: {Ferns: Ferns}}
Far: {at: [30, 0, 12], children: {Ferns: Ferns}})"},
            {"templates/ferns.yaml", "Ferns: {Jar: {}, scatter: {seed: 4, count: 20, radius: 9, avoid: [path]}}"}};
        options.beforeStart = [&] {
            if (isBaking)
                Baked::SetFolder(folder.Path());
            Baked::SetKeeping(isBaking.value_or(false));
        };
        TestGame game(options);
        std::vector<Vec3> places;
        for (const Jar* fern : Scenes::FindComponents<Jar>())
            places.push_back(fern->Position());
        return places;
    };
    const auto worked = scatter({});
    // 20 ferns in each of two places. Near spans z from -9 to 9 and Far from 3 to 21, so the
    // painted band cuts them differently and neither result would do for the other.
    ASSERT_EQ(worked.size(), 40u);
    EXPECT_EQ(scatter(true), worked);
    // One file for each place, though both come from the same template.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 2);
    EXPECT_EQ(scatter(false), worked);
}

TEST(Space, PositiveYawTurnsRightAndReparentingKeepsThePlace)
{
    TestGame game("{A: {at: [1, 0, 0], turn: 90, scale: 2, children: {B: {at: [0, 0, 3]}}}, C: {turn: [20, 30, 40]}}");
    SceneObject& b = game.Target("B");
    // Scale 2 makes 3 ahead into 6, and a yaw of 90 turns ahead into right, so x = 1 + 6 = 7.
    EXPECT_LT(Distance(b.Position(), {7, 0, 0}), 1e-5f);
    // C is turned about three axes, so B's local values have to change for its place and heading
    // in the world to stay.
    b.SetParent(&game.Target("C"));
    EXPECT_LT(Distance(b.Position(), {7, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(b.Forward(), worldRight), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(game.Target("C").Rotation()), {20, 30, 40}), 1e-3f);
}

TEST(Driving, ReadsAndChangesFieldsAndFailsClearly)
{
    TestGame game("A: {active: false, Jar: {portions: [{}, {count: 2}]}}");
    // Portion 1 is the second, as indices count from 0. Both reads as 3, and volume is 1 + 2. The
    // object is inactive and can still be driven.
    EXPECT_EQ(game.Run("set Jar.portions.1.taste Both\ncall Jar.Fill 2\nget Jar.portions.1\nget Jar.volume"),
              "{\"taste\": 3, \"count\": 2}\n3");
    EXPECT_THAT(game.Run("inspect A"), HasSubstr("volume: 3"));
    // The message must quote the whole command, so a failing line in a longer script can be found.
    for (const char* line :
         {"dance", "wait", "wait soon", "get Jar.lid", "get Jug.lid", "set Jar.volume x", "call Jar.X", "key w"})
        EXPECT_THAT([&] { game.Run(line); }, ThrowsMessage<Error>(HasSubstr(line)));
}

TEST(Driving, ARestartBeginsAfreshWithTheSameChances)
{
    TestGame game("{}");
    const float first = Random::Value();
    // An object kept across scenes and a stopped clock would both outlast a change of scene; a
    // restart has to undo them.
    SceneObject::Create("Stray").KeepAcrossScenes();
    Time::SetScale(0);
    game.Restart();
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::Find("Stray"));
}

} // namespace
