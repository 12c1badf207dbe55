/*
 * Checks the order in which the player goes through its clips and how its volume requests replace
 * each other.
 */
#include "engine/sound/sound_source.h"
#include "game/ui/audio/music_player.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

const std::string scene = "Music: { SoundSource: {}, MusicPlayer: { Audio: ., AudioClips: [click, coin, step] } }";

} // namespace

TEST(MusicPlayer, GoesRoundItsListFromTheSecondClip)
{
    TestGame game(scene);
    const auto& source = game.The<SoundSource>();
    std::vector<std::string> heard;
    for (int frame = 0; frame < 600 && heard.size() < 4; ++frame) {
        game.Run("wait 0.0166");
        // A clip is noted when it differs from the last one noted, so the many frames within one
        // clip count once.
        if (heard.empty() || heard.back() != source.Clip().Name())
            heard.push_back(source.Clip().Name());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"coin", "step", "click", "coin"}));
    EXPECT_EQ(source.volume, 0);
}

TEST(MusicPlayer, OnlyTheNewestRequestSetsTheVolume)
{
    TestGame game(scene);
    auto& player = game.The<MusicPlayer>();
    const float& volume = game.The<SoundSource>().volume;
    player.SetVolume(1, 10);
    player.SetVolume(0.6f, 3);
    // Halfway through the 3 seconds from 0 to 0.6 the volume is 0.3; the older fade towards 1 no
    // longer has a say.
    game.Run("wait 1.5");
    EXPECT_NEAR(volume, 0.3f, 0.02f);
    game.Run("wait 2");
    EXPECT_EQ(volume, 0.6f);

    player.SetVolume(1, 3);
    player.SetVolume(0.2f, 0);
    game.Run("wait 1");
    EXPECT_EQ(volume, 0.2f);
}
