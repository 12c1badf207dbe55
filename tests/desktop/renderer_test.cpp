/*
 * Draws small scenes written as YAML in the tests and checks the pictures, the draw counts and the
 * files kept by a bake. Most tests pass a scene through Studio to a TestGame, then capture its
 * display or ask its renderer for a map or portrait. Colours are checked at chosen pixels within a
 * tolerance, while pictures that should not differ at all are compared byte for byte. The bake
 * tests start several games on one folder: the first writes it, later ones read it.
 */
#include "desktop/display.h"
#include "desktop/render/atmosphere.h"
#include "desktop/render/gl.h"
#include "desktop/render/grass_pass.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/terrain/ground_picture.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/baked.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The files live in the options, so a test needs nothing on disk. Both sides are 128, which puts
// the middle of the picture at pixel 64, 64. The ball's colour is the palette entry skin, which is
// what the material testGreen replaces.
Driver::Options Studio(const std::string& scene)
{
    Driver::Options options;
    options.width = options.height = 128;
    options.scene = "Studio";
    options.files = {{"scenes/Studio.yaml", scene},
                     {"models/test.yaml", R"(
testBall: {palette: {skin: FF0000}, occlusion: 0, parts: [{ball: 1, color: skin}]}
testRoof: {parts: [{box: [10, 1, 10], at: [0, 5, 0], color: FFFFFF}]}
testWall: {occlusion: 0, parts: [{box: [60, 60, 1], color: 808080}]})"},
                     {"materials/test.yaml", "testGreen: {colors: {skin: '#00FF00'}}"},
                     {"terrain/test.yaml", "test: {size: 60, paints: {grey: {color: '#808080', grass: 1}}}"}};
    return options;
}

/// Whether two pictures are of one size and the same pixel for pixel: a smaller one must not be read past its end.
bool IsSamePicture(const Bitmap& a, const Bitmap& b)
{
    return a.width == b.width && a.height == b.height && a.Bytes() == b.Bytes();
}

// Brings channels from 0 to 255 down to 0 to 1, and leaves out alpha.
Vec3 ColorAt(const Bitmap& picture, int x, int y)
{
    const Bitmap::Pixel pixel = picture.At(x, y);
    return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
}

TEST(Renderer, PicturesAreTheSameOnlyWholeAndOfOneSize)
{
    const Bitmap square(2, 2);
    Bitmap changed = square;
    changed.At(1, 1).g = 1;
    EXPECT_TRUE(IsSamePicture(square, Bitmap(2, 2)));
    EXPECT_FALSE(IsSamePicture(square, changed));
    EXPECT_FALSE(IsSamePicture(square, Bitmap(4, 1))) << "as many pixels in another shape";
    EXPECT_FALSE(IsSamePicture(square, Bitmap(2, 1))) << "the first row alike";
}

TEST(Renderer, ShowsAModelAsItIsDressedAndLit)
{
    // An even light of a half, against blue.
    const std::string room = R"(
Eye: {at: [0, 0, -6], Camera: {}, Lighting: {background: "#0000FF", indoorLight: black, fog: false,
      ambientSky: "#808080", ambientEquator: "#808080", ambientGround: "#808080"}}
)";
    // The ball is pure red, so the half light gives 0.5. Glowing ignores the light and stays at 1.
    // The tint's alpha 80 is about a half, which leaves 0.25 of red over 0.5 of the blue behind.
    // The lamp adds its 0.4 to the 0.5. A scale of -1 mirrors the ball and turns the winding of
    // its triangles round, yet its outside must still be what is seen.
    const std::pair<const char*, Vec3> cases[] = {
        {"Ball: {model: testBall}", {0.5f, 0, 0}},
        {"Ball: {model: testBall, scale: [-1, 1, 1]}", {0.5f, 0, 0}},
        {"Ball: {ModelRenderer: {model: testBall, enabled: false}}", {0, 0, 1}},
        {"Ball: {model: testBall, material: glowing}", {1, 0, 0}},
        {"Ball: {model: testBall, tint: '#FFFFFF80'}", {0.25f, 0, 0.5f}},
        {"Wood: {GroupMaterial: {material: testGreen}, children: {Ball: {model: testBall}}}", {0, 0.5f, 0}},
        {"Ball: {model: testBall}\nLamp: {at: [0, 0, -5], Lamp: {color: white, strength: 0.4, range: 99}}",
         {0.9f, 0, 0}},
    };
    for (const auto& [objects, color] : cases) {
        TestGame game(Studio(room + objects));
        // The tolerance is on the distance over the three channels together, not on each.
        EXPECT_LT(Distance(ColorAt(game.GetDisplay().Capture(), 64, 64), color), 0.06f) << objects;
    }
}

TEST(Renderer, ALampLightsTheMiddleOfAWallWhoseCornersAreOutOfItsReach)
{
    // The wall is 60 wide while the lamp, 2 in front of its middle, reaches only 4. Were the wall
    // left out because its corners are too far away, the middle would stay as dark as without the
    // lamp.
    const std::string wall = R"(
Eye: {Camera: {}, Lighting: {background: black, indoorLight: black, fog: false, ambientSky: "#404040",
      ambientEquator: "#404040", ambientGround: "#404040"}}
Wall: {at: [0, 0, 10], model: testWall, static: true}
)";
    const std::string lamp = "Lamp: {at: [0, 0, 8], Lamp: {color: white, strength: 1, range: 4}}";
    const auto shown = [&](const std::string& scene, int x) {
        TestGame game(Studio(scene));
        return ColorAt(game.GetDisplay().Capture(), x, 64).r;
    };
    // Measured without the lamp, so that both checks compare with what the even light alone gives.
    const float unlit = shown(wall, 64);
    EXPECT_GT(shown(wall + lamp, 64), unlit + 0.3f) << "where the lamp shines";
    EXPECT_NEAR(shown(wall + lamp, 2), unlit, 0.02f) << "beyond its reach";
}

TEST(Renderer, DrawsOnlyWhatIsInSightAndTheLikeTogether)
{
    // Three copies are near, one is behind the camera, one is at 55 and one at 200. The near ones
    // share a call, the one at 55 takes a second with a coarser mesh, and the other two are not
    // drawn.
    TestGame game(Studio(R"(
Eye: {Camera: {}}
Ball: {model: testBall, static: true, copies: [[-1, 0, 8], [0, 0, 8], [1, 0, 8], [0, 0, -8], [0, 0, 55], [0, 0, 200]]})"));
    game.GetDisplay().Capture();

    const Model& ball = *Asset<Model>::Named("testBall");
    // The picture is finished by one more call of a single triangle, so the same 1 is added to
    // both counts.
    constexpr int finish = 1;
    EXPECT_EQ(DrawCount::Current().calls, 2 + finish);
    EXPECT_EQ(DrawCount::Current().triangles,
              static_cast<int>(3 * ball.MeshAt(0).TriangleCount() + ball.MeshAt(2).TriangleCount()) + finish);
}

TEST(Renderer, StaticThingsShadeTheGroundAwayFromTheSunEvenWhileHidden)
{
    // The sun stands at 45 degrees on the side of low z, so a roof 5 up throws its shade 5 towards
    // higher z. A roof over z 25 to 35 darkens about 30 to 40: 37 is in shade and 27 in the sun.
    TestGame game(Studio(R"(
Land: {Terrain: {landscape: test}, Lighting: {sky: summer, sunHeight: 45, sunBearing: 180}}
Hidden: {model: testRoof, static: true, active: false, at: [15, 30]}
Moving: {model: testRoof, at: [45, 30]})"));
    const Bitmap map = game.GetDisplay().GetRenderer().Overhead({0, 0}, {60, 60}, 60);
    // The map has one pixel to a unit and its top row at the highest z, so z 37 is read from row
    // 22.
    const auto green = [&](int x, int z) { return ColorAt(map, x, 59 - z).g; };

    EXPECT_LT(green(15, 37), green(15, 27) * 0.8f);
    // The roof that is not static leaves no shade in the map, so the ground there is as bright as
    // sunlit ground.
    EXPECT_NEAR(green(45, 37), green(15, 27), 0.05f);
}

TEST(Renderer, TakesTheGroundFromTheBakeOnlyWhileItsSceneIsUnchanged)
{
    const std::string scene = R"(
Land: {Terrain: {landscape: test}, Lighting: {sky: summer, sunHeight: 45, sunBearing: 180}}
Roof: {model: testRoof, static: true, at: [15, 30]})";
    const TempFolder folder;
    // Each call starts a new game on the same folder. The folder, the keeping and the roof's place
    // must be set before the map is asked for, as that is when the ground is needed.
    const auto mapOf = [&](bool isBaking, Vec3 roof) {
        TestGame game(Studio(scene));
        Baked::SetFolder(folder.Path());
        Baked::SetKeeping(isBaking);
        game.Target("Roof").SetPosition(roof);
        return game.GetDisplay().GetRenderer().Overhead({0, 0}, {60, 60}, 60);
    };
    const Bitmap worked = mapOf(true, {15, 0, 30});
    ASSERT_TRUE(Files::Exists(folder.Path() + "Studio.shade") && Files::Exists(folder.Path() + "Studio.ground"));
    const Bitmap baked = mapOf(false, {15, 0, 30});
    EXPECT_TRUE(IsSamePicture(worked, baked));

    // The folder still holds the shade of a roof at x 15. If it were used in spite of the move,
    // the ground at 15, 37 would stay dark and that at 45, 37 light.
    const Bitmap moved = mapOf(false, {45, 0, 30});
    const auto green = [&](int x, int z) { return ColorAt(moved, x, 59 - z).g; };
    EXPECT_LT(green(45, 37), green(15, 27) * 0.8f) << "the roof's shade follows it";
    EXPECT_NEAR(green(15, 37), green(15, 27), 0.05f);
}

TEST(Renderer, DrawsAMapWhenItIsFirstShownOrTakesItFromTheBake)
{
    const std::string scene = R"(
Land: {Terrain: {landscape: test}, Lighting: {sky: summer}}
Canvas:
  CanvasScaler: {}
  children: {Map: {active: false, Rect: {size: [2000, 2000]}, Image: {sprite: {overhead: [0, 0, 60, 60]}}}})";
    const TempFolder folder;
    // Returns the picture with the map hidden and the one after it is shown. Without a folder in
    // bakes, none is set.
    const auto screenOf = [&](std::optional<std::string> bakes, bool isBaking) {
        TestGame game(Studio(scene));
        if (bakes)
            Baked::SetFolder(*bakes);
        Baked::SetKeeping(isBaking);
        const Bitmap before = game.GetDisplay().Capture();
        game.Target("Map", Inactive::Include).SetActive(true);
        game.Frame();
        return std::pair(before, game.GetDisplay().Capture());
    };
    const auto [hidden, drawn] = screenOf({}, false);
    EXPECT_NEAR(ColorAt(drawn, 64, 64).g, 0.5f, 0.2f) << "the grey ground, where the sky was";
    EXPECT_FALSE(IsSamePicture(hidden, drawn));

    // Run only for the files it leaves behind; its pictures are not looked at.
    screenOf(folder.Path(), true);
    const auto isMap = [](const auto& file) { return file.path().extension() == ".map"; };
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder.Path()), isMap), 1)
        << "the baker keeps the map with the scene's first picture, while it is hidden";
    const auto [stillHidden, baked] = screenOf(folder.Path(), false);
    // Compared with the map drawn without any folder, so the bake may not change a single pixel.
    EXPECT_TRUE(IsSamePicture(drawn, baked));
}

TEST(Renderer, TakesEachModelsMeshesFromTheBakeInTheColoursOfItsMaterial)
{
    const std::string scene = R"(
Eye: {at: [0, 0, -6], Camera: {}, Lighting: {background: "#0000FF"}}
Plain: {model: testBall, at: [-1.2, 0, 0]}
Green: {model: testBall, material: testGreen, at: [1.2, 0, 0]})";
    const TempFolder folder;
    const auto pictureOf = [&](bool isBaking) {
        TestGame game(Studio(scene));
        Baked::SetFolder(folder.Path());
        Baked::SetKeeping(isBaking);
        return game.GetDisplay().Capture();
    };
    const Bitmap worked = pictureOf(true);
    // Column 44 falls on the left ball and 84 on the right one. Without these checks two pictures
    // lacking the balls would also pass as the same.
    ASSERT_GT(ColorAt(worked, 44, 64).r, 0.3f);
    ASSERT_GT(ColorAt(worked, 84, 64).g, 0.3f);
    const auto files = std::ranges::distance(std::filesystem::directory_iterator(folder.Path()));
    // One model in two colourings needs its own files for each, or one ball would take the other's
    // colours.
    EXPECT_GE(files, 2 * Model::detailCount) << "each detail in each colouring";
    const Bitmap baked = pictureOf(false);
    EXPECT_TRUE(IsSamePicture(worked, baked));
}

TEST(Renderer, GrassFollowsTheTerrainsDensity)
{
    TestGame game(Studio("Land: {Terrain: {landscape: test}}\nEye: {at: [30, 3, 10], Camera: {}}"));
    // The count is read after the capture, since it tells of what was drawn last.
    const auto trianglesAt = [&](float density) {
        Terrain::Active()->SetDetailDensity(density);
        game.GetDisplay().Capture();
        return static_cast<float>(DrawCount::Current().triangles);
    };
    const float bare = trianglesAt(0);
    // Taking away the count at density 0 leaves the grass alone. Five times the density, 0.5
    // against 0.1, should then give about five times the triangles.
    EXPECT_NEAR((trianglesAt(0.5f) - bare) / (trianglesAt(0.1f) - bare), 5, 1);
}

TEST(Renderer, GrassShowsTheSameWhetherCulledOrSentWhole)
{
    // Bumpy grassland seen from where tufts sink away with distance and duck before the eye.
    Driver::Options options = Studio("Land: {Terrain: {landscape: meadow}}");
    options.files.emplace("terrain/meadow.yaml",
                          "meadow: {size: 60, paints: {moss: {grass: 1, grassHeight: 1.6, flowers: [white], "
                          "flowering: 0.3}}, features: [{bumps: 4, scale: 8}]}");
    TestGame game(options);
    game.GetDisplay().Capture();
    const Terrain& terrain = *Terrain::Active();
    const GroundPicture ground(terrain, Lighting::Settings());
    Atmosphere atmosphere;
    GrassPass grass;
    const RenderTarget target(320, 180);
    // Draws nothing but grass on a cleared target, so that two calls with the same view can differ
    // only through the choice of tufts.
    const auto pictureOf = [&](const Viewpoint& view, GrassPass::Tufts tufts) {
        const KeptTarget screen;
        target.Bind();
        // The depth is cleared only while it may be written.
        SetSurfacing(Surfacing::Solid);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        atmosphere.Set(view, Lighting::Settings());
        grass.Draw(view, terrain, ground, Vec3(-100), tufts);
        return target.Read();
    };

    // Eyes are placed from the height of the ground beneath them, as the bumps would otherwise put
    // some of them under it.
    const auto height = [&](float x, float z) { return terrain.HeightAt(x, z); };
    const std::pair<Vec3, Vec3> views[] = {
        {{30, height(30, 3) + 1, 3}, {30, 0, 40}}, // along it, from within
        {{5, height(5, 5) + 0.6f, 5}, {40, 0, 30}}, // across a corner
        {{20, height(20, 20) + 0.5f, 20}, {21.5f, height(20, 20) - 0.5f, 20}}, // down at the feet
        {{30, height(30, 30) + 3, -10}, {30, 0, 30}}, // from off the edge
        {{30, 20, 30.5f}, {30, 0, 30}}, // from above
    };
    for (const auto& [eye, at] : views) {
        const Viewpoint view = Viewpoint::Perspective(eye, LookRotation(at - eye), 55, 16.0f / 9, 0.3f);
        const Bitmap all = pictureOf(view, GrassPass::Tufts::All);
        const Bitmap culled = pictureOf(view, GrassPass::Tufts::Culled);
        const auto isGrass = [](const Bitmap::Pixel& pixel) { return pixel.g > 0; };
        // The target is cleared to black, so any green is grass. More than a tenth of the 57600
        // pixels must show it, or two empty pictures would count as a match.
        ASSERT_GT(std::ranges::count_if(all.pixels, isGrass) * 10, std::ssize(all.pixels)) << "grass in sight";
        EXPECT_TRUE(IsSamePicture(all, culled)) << "from " << eye.x << ", " << eye.y << ", " << eye.z;
    }
}

TEST(Renderer, NoGapOpensWhereTheLandIsDrawnMoreCoarsely)
{
    // Small hills, which the coarser grids further off follow only roughly, seen across them against blue.
    Driver::Options options = Studio(R"(
Land: {Terrain: {landscape: hills}}
Eye: {at: [150, 9, 10], Camera: {}, Lighting: {background: "#0000FF", fog: false}})");
    options.width = 640;
    options.height = 360;
    options.files.emplace("terrain/hills.yaml",
                          "hills: {size: 300, paints: {grey: {color: '#808080'}}, features: [{bumps: 2, scale: 5}]}");
    TestGame game(options);
    const Bitmap picture = game.GetDisplay().Capture();
    // Below this row lies only land nearer than the land's far edge.
    int gaps = 0;
    // The first row looked at is 210 of 360, and rows count downwards.
    for (int y = options.height / 2 + 30; y < options.height; ++y) {
        // Strong blue with hardly any red is the background showing through, which the grey land
        // does not give.
        for (int x = 0; x < options.width; ++x)
            gaps += ColorAt(picture, x, y).b > 0.9f && ColorAt(picture, x, y).r < 0.1f ? 1 : 0;
    }
    EXPECT_EQ(gaps, 0);
}

TEST(Renderer, APortraitFillsItsPictureAndLeavesTheRestClear)
{
    TestGame game(Studio("{}"));
    const Bitmap picture =
        game.GetDisplay().GetRenderer().Portrait({.model = Asset<Model>::Named("testBall").Get(), .size = 64});

    // The ball stops short of the edge, where alpha is 0, but is already solid 6 pixels in, so it
    // spans most of the 64.
    EXPECT_EQ(picture.At(3, 3).a, 0);
    EXPECT_EQ(picture.At(0, 32).a, 0);
    EXPECT_EQ(picture.At(6, 32).a, 255);
    EXPECT_GT(picture.At(32, 8).r, picture.At(32, 56).r) << "lit from above";
}

} // namespace
