#include "desktop/display.h"
#include "engine/widgets/image.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

TEST(SpritePictures, EachPictureShowsItsOwnSpritesModelFromTheFirstPictureOnAndAfterAChange)
{
    Driver::Options options;
    options.width = options.height = 128;
    options.scene = "Studio";
    options.files = {
        {"scenes/Studio.yaml", R"(
Screen: {CanvasScaler: {}, children: {
  Left: {Rect: {anchor: Left, size: [750, 750]}, Image: {}},
  Right: {Rect: {anchor: Right, size: [750, 750]}, Image: {}}}})"},
        {"models/test.yaml", "testBall: {palette: {skin: FF0000}, occlusion: 0, parts: [{ball: 1, color: skin}]}"},
        {"materials/test.yaml", "testGreen: {colors: {skin: '#00FF00'}}"}};
    TestGame game(options);
    const auto isGreen = [](const Bitmap::Pixel& pixel) { return pixel.g > pixel.r && pixel.g > 100; };
    const auto isRed = [](const Bitmap::Pixel& pixel) { return pixel.r > pixel.g && pixel.r > 100; };

    // The two models are put together at once, and the pictures are shown at their smaller copy's size. Each change is
    // drawn in play first, where a picture may wait for its model, and then looked at.
    const std::pair<const char*, const char*> materials[] = {{"", "testGreen"}, {"testGreen", ""}, {"", ""}};
    for (const auto& [left, right] : materials) {
        game.The<Image>("Left").sprite = {.model = "testBall", .material = left};
        game.The<Image>("Right").sprite = {.model = "testBall", .material = right};
        for (int frame = 0; frame < 3; ++frame)
            game.GetDisplay().Present();
        const Bitmap picture = game.GetDisplay().Capture();
        EXPECT_TRUE(*left ? isGreen(picture.At(30, 64)) : isRed(picture.At(30, 64))) << left << " | " << right;
        EXPECT_TRUE(*right ? isGreen(picture.At(98, 64)) : isRed(picture.At(98, 64))) << left << " | " << right;
    }
}

} // namespace
