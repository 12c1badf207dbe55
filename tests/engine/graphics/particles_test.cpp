/*
 * Runs a looping effect in a game and counts its live particles after stretches of game time,
 * through play, a repeated play and a stop.
 */
#include "engine/graphics/particles.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

TEST(Particles, AreBornUntilStoppedAndThenLiveOutTheirLives)
{
    Driver::Options options;
    options.scene = "Fountain";
    options.files = {{"scenes/Fountain.yaml", "Fountain: {Particles: {effect: test}}"},
                     {"effects/test.yaml", "test: {loop: true, sprays: [{burst: 5, rate: 10, life: [1, 1]}]}"}};
    TestGame game(options);
    Particles& fountain = game.The<Particles>();
    const auto countAfter = [&](float seconds) {
        game.Wait(seconds);
        std::vector<Particle> particles;
        fountain.Gather(Vec3(0), particles);
        return particles.size();
    };

    EXPECT_EQ(countAfter(1), 0U);
    fountain.Play();
    // The burst gives 5, and 0.25 seconds at ten a second give 2.5, counted as 3.
    EXPECT_EQ(countAfter(0.25f), 5U + 3U);
    fountain.Play();
    // The burst has died by now; ten a second, each living one second, keep 10 alive.
    EXPECT_EQ(countAfter(2), 10U) << "playing a running loop does not start it over";
    fountain.Stop();
    EXPECT_EQ(countAfter(0.5f), 5U);
    EXPECT_TRUE(fountain.IsPlaying());
    EXPECT_EQ(countAfter(0.6f), 0U);
    EXPECT_FALSE(fountain.IsPlaying());
}

} // namespace
