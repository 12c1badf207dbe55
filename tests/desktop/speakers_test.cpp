/*
 * Plays a tone through the game's sound and measures the mix that comes out in memory, without a
 * sound device. Play steps the game and the speakers together and collects samples; Listen turns a
 * second of them into a pitch and a peak for each side. The tests change the source or the
 * listener and then listen again.
 */
#include "desktop/sound/speakers.h"
#include "engine/sound/listener.h"
#include "engine/sound/sound_source.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A steady 440 Hz tone in front of a camera, mixed into memory.
class SpeakersTest : public testing::Test {
protected:
    struct Heard {
        float hertz = 0;
        float left = 0;
        float right = 0;
    };

    SpeakersTest()
    {
        Content::AddFile("sounds/test.yaml", "tone: { gain: 0.4, layers: [{ play: whistle, hz: [440], length: 60 }] }");
        source.SetClip(Asset<SoundClip>::Named("tone"));
        source.Play();
    }

    std::vector<float> Play(int frames)
    {
        // Samples lie in pairs, left then right, so a sixtieth of a second takes twice the rate
        // over 60. The wait of 0.0166 keeps the game in step with that.
        constexpr std::size_t frameSize = 2 * Speakers::memoryRate / 60;
        std::vector<float> mix(frames * frameSize);
        for (int frame = 0; frame < frames; ++frame) {
            game.Run("wait 0.0166");
            speakers.Update();
            speakers.Record(std::span(mix).subspan(frame * frameSize, frameSize));
        }
        return mix;
    }

    /// One second, after a change has settled.
    Heard Listen()
    {
        // A tenth of a second is thrown away, so that a change still fading in does not reach the
        // peaks.
        Play(6);
        const std::vector<float> mix = Play(60);
        Heard heard;
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            // Counts each time the sum of both sides rises through zero. That happens once per
            // wave, so over one second the count is the frequency. The loop starts at 2 because it
            // looks back one pair.
            heard.hertz += mix[i - 2] + mix[i - 1] < 0 && mix[i] + mix[i + 1] >= 0;
            heard.left = std::max(heard.left, std::abs(mix[i]));
            heard.right = std::max(heard.right, std::abs(mix[i + 1]));
        }
        return heard;
    }

    // The game comes first because source is found in it, and members are made in the order they
    // are declared.
    TestGame game{"{ Eye: { Camera: {} }, Radio: { SoundSource: {} } }"};
    SoundSource& source = game.The<SoundSource>();
    Speakers speakers{Speakers::Output::Memory};
};

} // namespace

TEST_F(SpeakersTest, PitchAndVolumeAreHeardInTheMix)
{
    ASSERT_TRUE(speakers.IsOpen());
    const float full = Listen().left;
    ASSERT_GT(full, 0.1f);
    const struct {
        float pitch, volume, master;
    } cases[] = {{1, 1, 1}, {1.5f, 1, 1}, {0.8f, 0.5f, 1}, {1, 0.5f, 0.5f}};
    for (const auto& [pitch, volume, master] : cases) {
        source.pitch = pitch;
        source.volume = volume;
        Listener::SetVolume(master);
        const Heard heard = Listen();
        EXPECT_NEAR(heard.hertz, 440 * pitch, 2);
        // Volume and master multiply: 0.5 and 0.5 leave a quarter of the full peak.
        EXPECT_NEAR(heard.left / full, volume * master, 0.02f);
    }
}

TEST_F(SpeakersTest, ASoundComesFromItsSideAndFadesWithDistance)
{
    source.range = 50;
    source.Object().SetPosition({10, 0, 0});
    const Heard near = Listen();
    EXPECT_GT(near.right, 2 * near.left);

    source.Object().SetPosition({-30, 0, 0});
    // With a range of 50, a straight fall leaves 0.8 at a distance of 10 and 0.4 at 30, so the
    // peak halves. The sides have changed over too.
    EXPECT_NEAR(Listen().left, near.right / 2, 0.02f);
}

TEST_F(SpeakersTest, FallsSilentOnPauseAndStopAndRecoversFromALongFrame)
{
    Listen();
    source.Pause();
    EXPECT_LT(Listen().left, 0.001f);
    source.Play();
    EXPECT_NEAR(Listen().hertz, 440, 2);

    // Three seconds are drawn off with no game frame or update between, as when a frame hangs.
    std::vector<float> stall(2 * 3 * Speakers::memoryRate);
    speakers.Record(stall);
    EXPECT_NEAR(Listen().hertz, 440, 2);

    source.Stop();
    EXPECT_LT(Listen().left, 0.001f);
}
