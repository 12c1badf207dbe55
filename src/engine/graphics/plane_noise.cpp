/*
 * Makes smooth noise over a plane by hashing the lattice corners and easing between the four
 * around a point; the layered kind sums three turned and ever finer copies.
 */
#include "engine/graphics/plane_noise.h"

#include <cstdint>

namespace {

float CornerValue(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t bits = x * 0x9E3779B1U + y * 0x85EBCA77U + seed * 0xC2B2AE3DU;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39U;
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

} // namespace

float PlaneNoise(Vec2 point, int seed)
{
    // Rounds down on both sides of zero: -0.3 gives -1, not 0, so the fraction below stays from 0
    // to 1.
    const int x = static_cast<int>(point.x) - (point.x < 0);
    const int y = static_cast<int>(point.y) - (point.y < 0);
    const float across = Ramp(0, 1, point.x - x);
    return Lerp(Lerp(CornerValue(x, y, seed), CornerValue(x + 1, y, seed), across),
                Lerp(CornerValue(x, y + 1, seed), CornerValue(x + 1, y + 1, seed), across), Ramp(0, 1, point.y - y));
}

float LayeredNoise(Vec2 point, int seed)
{
    float sum = 0;
    // Shares that add up to 1 keep the sum within the range of one layer.
    for (const float share : {0.6f, 0.28f, 0.12f}) {
        sum += share * PlaneNoise(point, seed++);
        // Turning each layer hides the square lattice under it.
        point = {1.7f * point.x + 1.2f * point.y, 1.7f * point.y - 1.2f * point.x};
    }
    return sum;
}
