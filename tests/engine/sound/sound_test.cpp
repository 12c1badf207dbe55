/*
 * Checks sound from score to playback. Clips are rendered to samples and measured for loudness,
 * gaps and clicks; short scores are compared with tones worked out by hand; and sources are played
 * in a running game. The helpers work on plain samples, while the SoundSource tests look at the
 * list of live playbacks.
 */
#include "engine/sound/playback.h"
#include "engine/sound/sound_source.h"
#include "engine/sound/synthesizer.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace {

constexpr int rate = Synthesizer::sampleRate;

std::vector<float> Render(const SoundClip& clip, float seconds, bool loop)
{
    // Rounds down to whole blocks and adds one, so the result covers at least the time asked for
    // and usually a little more.
    const auto blocks = static_cast<std::size_t>(seconds * rate / Synthesizer::blockSize) + 1;
    std::vector<float> samples(blocks * Synthesizer::blockSize);
    Synthesizer(clip, loop).Render(samples);
    return samples;
}

float Peak(std::span<const float> samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

/// A click is a sharp bend in the wave.
float SharpestBend(std::span<const float> samples)
{
    float sharpest = 0;
    // Takes the second difference: a straight ramp 1, 2, 3 gives 0, while a jump 0, 0, 1 gives 1.
    // It needs two earlier samples, so it starts at index 2.
    for (std::size_t i = 2; i < samples.size(); ++i)
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    return sharpest;
}

void ExpectUnbroken(std::span<const float> samples, std::size_t seam)
{
    // Two seconds at a time, so a short rest in a tune passes but a long silence does not. A
    // shorter remainder at the end is not checked.
    const std::size_t window = 2 * rate;
    for (std::size_t start = 0; start + window <= samples.size(); start += window)
        EXPECT_GT(Peak(samples.subspan(start, window)), 0.004f) << "silent at second " << start / rate;
    // Compares the 10 ms on either side of the seam with everything before them. The seam must lie
    // at least 10 ms from both ends of the samples.
    EXPECT_LE(SharpestBend(samples.subspan(seam - rate / 100, rate / 50)),
              SharpestBend(samples.first(seam - rate / 100)) * 1.5f);
}

} // namespace

TEST(Sounds, EveryClipIsHeardWithoutClippingAndTunesLoopWithoutGapOrClick)
{
    TestGame game("{}");
    for (const Node* description : Content::All(SoundClip::catalogue)) {
        SCOPED_TRACE(description->key);
        const SoundClip clip(*description);
        // A period above 10 s marks a tune. It is rendered 4 s past its period, so that the
        // samples include the point where it begins again.
        const bool isTune = clip.Period() > 10;
        const auto samples = Render(clip, isTune ? clip.Period() + 4 : clip.Length(), isTune);
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.9f)));
        if (isTune) {
            EXPECT_GE(clip.Period(), 60);
            ExpectUnbroken(samples, static_cast<std::size_t>(clip.Period() * rate));
        } else {
            // A clip that is still loud in its last four samples would end with a click.
            EXPECT_LT(Peak(std::span(samples).last(4)), 0.002f) << "cut off";
        }
    }
}

TEST(Sounds, NotesAndChordsBecomeTones)
{
    TestGame game("{}");
    const SoundClip clip(Node::Parse(R"({ step: 0.5, bar: 2, chords: "Am F,G", layers: [
        { play: harp, notes: "A4 - | Bb4+C#5:2 |" }, { play: harp, pattern: 2 4, lowest: G2, at: 10 } ] })",
                                     "tune"));
    // A bar is 2 steps of 0.5, so 1 s. Pattern numbers count chord tones up from the root, set at
    // the lowest place not below G2: for Am, 2 is C3 at 130.8; for F the root is F3, so 2 is A3 at
    // 220. F and G share a bar, so 4 falls on G, giving G3 at 196.
    const struct {
        float start, hertz;
    } expected[] = {{0, 440}, {1, 466.2f}, {1, 554.4f}, {10, 130.8f}, {10.5f, 220}, {11, 220}, {11.5f, 196}};
    ASSERT_EQ(clip.Tones().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(clip.Tones()[i].start, expected[i].start);
        EXPECT_NEAR(clip.Tones()[i].hertz[0], expected[i].hertz, 0.1f);
    }
    // The second layer starts at 10 and lasts two bars of 1 s.
    EXPECT_EQ(clip.Period(), 12);
}

TEST(Sounds, ABadScoreNamesItsPlace)
{
    TestGame game("{}");
    for (const std::string layer : {"play: harp, notes: H4", "play: harp, notes: 'C4:0'", "play: harp, notes: C4 | D4",
                                    "play: kazoo, notes: C4", "play: harp, pattern: 1, lowest: C3"}) {
        // Parsed outside the expectation, so the error has to come from building the clip.
        const Node score = Node::Parse("{ step: 1, bar: 2, chords: C, layers: [{" + layer + "}] }", "tune");
        EXPECT_THAT([&] { SoundClip clip(score); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("tune:1")))
            << layer;
    }
}

TEST(SoundSource, FollowsTheClockThroughPitchPauseAndAStoppedGame)
{
    TestGame game("Radio: { SoundSource: { clip: wedding, pitch: 2 } }");
    auto& source = game.The<SoundSource>();
    // At pitch 2 the clip lasts half its length, and this is 60 percent of that.
    const std::string mostOfIt = "wait " + std::to_string(0.6f * source.Clip()->Length() / 2);
    Time::SetScale(0);
    source.Play();
    game.Run(mostOfIt);
    EXPECT_TRUE(source.IsPlaying());

    source.Pause();
    game.Run("wait 5");
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    game.Run(mostOfIt);
    // Two waits of 60 percent pass the end only if the sound kept its place over the pause, ran at
    // double pitch and ignored the stopped clock.
    EXPECT_FALSE(source.IsPlaying()) << "it resumed rather than began again";
}

TEST(SoundSource, ALoopEndsWithItsObjectButAOneShotRingsOut)
{
    TestGame game("Radio: { SoundSource: { clip: click, loop: true, playOnStart: true } }");
    game.Run("wait 1");
    auto& source = game.The<SoundSource>();
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(Asset<SoundClip>::Named("coin"));
    source.Object().Destroy();
    game.Run("wait 0.2");
    // The loop has ended with its object, which leaves the one-shot. Asserted, because the next
    // line reads the first element.
    ASSERT_EQ(Playbacks::All().size(), 1u);
    EXPECT_EQ(Playbacks::All()[0]->clip.Name(), "coin");
    game.Run("wait 3");
    EXPECT_TRUE(Playbacks::All().empty());
}
