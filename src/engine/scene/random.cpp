/*
 * Steps a 64-bit state and scrambles it into 32-bit draws, which are then scaled to floats and
 * ints. The free functions do the same on one process-wide generator, which begins each run at
 * seed 0 until it is seeded.
 */
#include "engine/scene/random.h"

#include "engine/scene/process_state.h"

// SplitMix64.
std::uint32_t RandomSource::Next()
{
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

float RandomSource::Value()
{
    // A float holds 24 bits exactly, so the highest draw gives exactly 1.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

float RandomSource::Range(float low, float high)
{
    return low + (high - low) * Value();
}

int RandomSource::Range(int low, int high)
{
    if (high <= low)
        return low;
    // Widened before subtracting, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // The draw acts as a fraction of 2^32: for 1 to 7, a draw of 0x80000000 gives 6 / 2 = 3, so
    // the result is 4.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

namespace {

ProcessWide<RandomSource> source;

} // namespace

void Random::Seed(std::uint64_t seed)
{
    *source = RandomSource(seed);
}

float Random::Value()
{
    return source->Value();
}

float Random::Range(float low, float high)
{
    return source->Range(low, high);
}

int Random::Range(int low, int high)
{
    return source->Range(low, high);
}
