/*
 * Makes smooth noise over a plane or in space without stored tables. A hash gives each lattice
 * corner a value that depends only on its coordinates and the seed, and the noise functions ease
 * between the corners around a point.
 */
#include "engine/graphics/noise.h"

#include <cstdint>
#include <initializer_list>

namespace {

float CornerValue(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t bits = x * 0x9E3779B1U + y * 0x85EBCA77U + seed * 0xC2B2AE3DU;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39U;
    // The upper 24 bits divided by 2^23 run from 0 to just under 2, hence a value from -1 to just
    // under 1.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

float CornerValue(glm::ivec3 corner, int seed)
{
    const glm::uvec3 at(corner);
    std::uint32_t hash =
        at.x * 0x8DA6B343u ^ at.y * 0xD8163841u ^ at.z * 0xCB1AB31Fu ^ std::uint32_t(seed) * 0x9E3779B1u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return float(hash >> 8) / float(1 << 23) - 1;
}

} // namespace

float PlaneNoise(Vec2 point, int seed)
{
    // The cast cuts towards zero, so one is taken off below it: -0.3 falls in cell -1, 0.7 of the
    // way across. A whole -2 gives cell -3 and a fraction of 1, which is still corner -2.
    const int x = static_cast<int>(point.x) - (point.x < 0);
    const int y = static_cast<int>(point.y) - (point.y < 0);
    const float across = Ramp(0, 1, point.x - x);
    return Lerp(Lerp(CornerValue(x, y, seed), CornerValue(x + 1, y, seed), across),
                Lerp(CornerValue(x, y + 1, seed), CornerValue(x + 1, y + 1, seed), across), Ramp(0, 1, point.y - y));
}

float LayeredNoise(Vec2 point, int seed)
{
    float sum = 0;
    // The shares add up to 1, which keeps the sum in the range of a single layer.
    for (const float share : {0.6f, 0.28f, 0.12f}) {
        sum += share * PlaneNoise(point, seed++);
        // Turning each layer hides the square lattice under it.
        point = {1.7f * point.x + 1.2f * point.y, 1.7f * point.y - 1.2f * point.x};
    }
    return sum;
}

float SpaceNoise(Vec3 point, int seed)
{
    // Shapes are centred on the origin; the offset keeps them off the lattice's planes, where the noise is flat.
    point += Vec3(0.37f, 0.21f, 0.43f);
    const Vec3 cell = glm::floor(point), t = glm::smoothstep(0.f, 1.f, point - cell);
    const auto row = [&](int y, int z) {
        const glm::ivec3 corner = glm::ivec3(cell) + glm::ivec3(0, y, z);
        return Lerp(CornerValue(corner, seed), CornerValue(corner + glm::ivec3(1, 0, 0), seed), t.x);
    };
    return Lerp(Lerp(row(0, 0), row(1, 0), t.y), Lerp(row(0, 1), row(1, 1), t.y), t.z);
}
