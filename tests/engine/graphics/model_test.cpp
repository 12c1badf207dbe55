/*
 * Builds models from short YAML texts and checks the meshes that come out: their volume and
 * facing, their colours, the shade between parts, the copy read back from a bake, and the messages
 * for bad input. ModelOf parses a text, after which Build makes a mesh for given colours, while
 * MeshAt and Extent answer for the model as described. The bake test depends on order, since
 * Baked's folder and keeping switch are static and have to be set before the model is worked out.
 * A last test builds each model in the catalogue.
 */
#include "engine/graphics/model.h"

#include "engine/scene/asset.h"
#include "engine/scene/baked.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

// The name given to the parser is the one that messages quote, which the test of mistakes looks
// for as "test.yaml:2".
Model ModelOf(const std::string& yaml)
{
    return Model(Node::Parse(yaml, "test.yaml"));
}

/// Negative when the faces look inwards, and dependent on `from` when the mesh has holes.
float Volume(const Mesh& mesh, Vec3 from)
{
    // Adds up the signed volumes of the tetrahedra between `from` and each triangle. On a closed
    // mesh whatever lies outside cancels out, so a box of side 2 gives 8 from any point, and -8
    // when its faces are turned inwards.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - from; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, ShapesAreClosedFaceOutwardsAndHaveTheirSize)
{
    // The volume of a ball of radius 1; radii of 1, 2 and 3 stretch it by 1 * 2 * 3, hence the 6
    // in the first case.
    const float ball = 4 * pi / 3;
    // The volumes are worked out by hand. Copies count even where they overlap: a box of 1
    // mirrored in x and z makes 2 * 2 = 4, though the copies across z lie on each other. A row of
    // 2 by 3 in a ring of 2 makes 12. The torus has 2 * pi² * 2 * 0.5² = pi². The carving box
    // spans y from 0 to 4, so it takes the upper half of the ball.
    const struct {
        const char* part;
        float volume;
    } cases[] = {
        {"ball: [1, 2, 3], sides: 40", 6 * ball},
        {"box: [1, 2, 3], steps: [2, 3, 1]", 6},
        {"box: 2, bevel: 1, sides: 8", ball},
        {"box: 2, inside: true", -8},
        {"box: 1, at: [2, 0, 0], mirror: [x, z]", 4},
        {"box: 1, row: [{count: 2, step: [2, 0, 0]}, {count: 3, step: [0, 2, 0]}], ring: {count: 2, radius: 5}", 12},
        {"box: [1, 4, 1], steps: [1, 20, 1], bend: 90", 4},
        {"cylinder: [1, 2], sides: 40", 2 * pi},
        {"lathe: [[0, 3], [1, 0], [0, 0]], sides: 40", pi},
        {"torus: [2, 0.5], sides: 40, steps: 30", pi * pi},
        {"tube: [[0, 0, 0], [1, 0, 0], [2, 0, 0]], radius: 1, sides: 40", 2 * pi + ball},
        {"tube: [[0, 0, 0, 1], [0, -2, 0, 1]], ends: flat, sides: 40", 2 * pi},
        {"slab: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], thickness: 2", 6},
        {"blend: [{ball: 1}, {box: 4, at: [0, 2, 0], carve: true}], melt: 0.01, triangles: 3000", ball / 2},
        {"ball: 1, sides: 40, color: FFFFFF, paint: {color: FF0000, blotches: 0.5}", ball},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        const Mesh mesh = ModelOf(std::string("parts: [{") + part + "}]").Build(0, {});
        // Round shapes are made of flat faces and miss the exact volume a little, hence the 3
        // percent.
        EXPECT_NEAR(Volume(mesh, Vec3(0)), volume, std::abs(volume) * 0.03f);
        EXPECT_NEAR(Volume(mesh, Vec3(5, 7, 9)), Volume(mesh, Vec3(0)), 0.01f);
        // Volume reads positions alone, so this compares the way each triangle is wound with the
        // normal stored at its first corner. A triangle without area gives 0 and counts as
        // disagreeing, which the 2 percent leaves room for.
        float agreement = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
            const Vec3 face =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            agreement += glm::dot(face, corner(0).normal) > 0;
        }
        EXPECT_GT(agreement / float(mesh.TriangleCount()), 0.98f);
    }
}

TEST(Model, AMaterialRecoloursByNameAndSwitchesParts)
{
    // With occlusion at 0 no shade is mixed into the colours, so they can be compared exactly:
    // fur*0.5 turns FF0000 into (0.5, 0, 0).
    const Model model = ModelOf(R"(
        palette: {fur: FF0000, armour: FFFFFF}
        occlusion: 0
        parts:
          - {group: [{box: 1}], color: fur*0.5}
          - {box: 1, at: [0, 3, 0], color: armour, when: armour})");
    EXPECT_EQ(model.MeshAt(0).vertices[0].color, Vec3(0.5f, 0, 0));
    // The second box would reach up to 3.5, so a top of 0.5 shows that it is left out while no
    // material names armour.
    EXPECT_EQ(model.Extent().max.y, 0.5f);

    // Naming armour both colours the second box and switches it on. The new fur is still halved,
    // as the factor belongs to the part and not to the palette.
    const Mesh dressed = model.Build(0, {{"fur", {0, 0, 1}}, {"armour", {0, 1, 0}}});
    EXPECT_EQ(dressed.vertices.front().color, Vec3(0, 0, 0.5f));
    EXPECT_EQ(dressed.vertices.back().color, Vec3(0, 1, 0));
}

TEST(Model, ShadeGathersWherePartsMeet)
{
    // The top of the box lies at -1.4 + 0.5 = -0.9, so the ball sinks 0.1 into it. The ball's top
    // is open to the sky, while its lower flank at (0.7, -0.7, 0) is close above the box.
    const Mesh mesh = ModelOf("parts: [{ball: 1}, {box: [6, 1, 6], at: [0, -1.4, 0]}]").Build(0, {});
    const auto brightnessNear = [&](Vec3 point) {
        return std::ranges::min(mesh.vertices, {}, [&](const Vertex& v) { return Distance(v.position, point); })
            .color.g;
    };
    EXPECT_GT(brightnessNear({0, 1, 0}), 0.98f);
    EXPECT_LT(brightnessNear({0.7f, -0.7f, 0}), 0.85f);
}

TEST(Model, TakesItsMeshesAndSizeFromTheBake)
{
    const TestGame game("{}");
    const TempFolder folder;
    Baked::SetFolder(folder.Path());
    const std::string shapes =
        "parts: [{ball: 1}, {box: [6, 1, 6], at: [0, -1.4, 0]}, {tube: [[0, 0, 0], [0, 3, 1]], radius: 0.2}]";
    Baked::SetKeeping(true);
    // Keeping is on while this model is worked out, so asking for each detail and for the extent
    // leaves one file apiece, which is the detailCount + 1 counted below.
    const Model worked = ModelOf(shapes);
    for (int detail = 0; detail < Model::detailCount; ++detail)
        worked.MeshAt(detail);
    worked.Extent();
    Baked::SetKeeping(false);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), Model::detailCount + 1);

    // The same text again, now with keeping off but the folder still set, so the stored results
    // are there to be taken. They must match to the last bit, not just nearly.
    const Model baked = ModelOf(shapes);
    EXPECT_EQ(baked.Extent().min, worked.Extent().min);
    EXPECT_EQ(baked.Extent().max, worked.Extent().max);
    for (int detail = 0; detail < Model::detailCount; ++detail) {
        const Mesh& a = worked.MeshAt(detail);
        const Mesh& b = baked.MeshAt(detail);
        EXPECT_EQ(a.indices, b.indices);
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (std::size_t i = 0; i < a.vertices.size(); ++i) {
            EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
            EXPECT_EQ(a.vertices[i].color, b.vertices[i].color);
        }
    }
}

// The part stands on the second line of the text, so a message that points only to the start of
// the model fails.
TEST(Model, MistakesNameTheirLine)
{
    const struct {
        const char *part, *message;
    } cases[] = {
        {"ball: 1, colour: FF0000", "colour"},
        {"ball: 1, color: moss", "unknown colour 'moss'"},
        {"ball: 1, joint: neck", "unknown joint 'neck'"},
        {"ball: [1, 0, 1]", "above zero"},
        {"tube: [[0, 0, 0, 1], [0, 0, 0, 2]]", "repeats"},
        {"at: [0, 1, 0]", "no shape"},
    };
    for (const auto& [part, message] : cases)
        EXPECT_THAT([&] { ModelOf(std::string("parts:\n  - {") + part + "}"); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr("test.yaml:2"), testing::HasSubstr(message))));
}

TEST(ShippedContent, EveryModelBuildsIntoASoundMesh)
{
    const TestGame game("{}");
    for (const Node* description : Content::All(Model::catalogue)) {
        const Mesh& mesh = Asset<Model>::Named(description->key)->MeshAt(0);
        // One check covers all the fields: a NaN or an infinity in any of them carries through the
        // sum and the length.
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) {
            return std::isfinite(Length(vertex.position + vertex.normal + vertex.color) + vertex.weight);
        })) << description->key;
    }
}

} // namespace
