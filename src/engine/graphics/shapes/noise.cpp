#include "engine/graphics/shapes/noise.h"

#include <cstdint>

namespace {

float ValueAt(glm::ivec3 corner, int seed)
{
    const glm::uvec3 at(corner);
    std::uint32_t hash = at.x * 0x8DA6B343u ^ at.y * 0xD8163841u ^ at.z * 0xCB1AB31Fu ^ std::uint32_t(seed) * 0x9E3779B1u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return float(hash >> 8) / float(1 << 23) - 1;
}

} // namespace

float SpaceNoise(Vec3 point, int seed)
{
    // Shapes are centred on the origin; the offset keeps them off the lattice's planes, where the noise is flat.
    point += Vec3(0.37f, 0.21f, 0.43f);
    const Vec3 cell = glm::floor(point), t = glm::smoothstep(0.f, 1.f, point - cell);
    const auto row = [&](int y, int z) {
        const glm::ivec3 corner = glm::ivec3(cell) + glm::ivec3(0, y, z);
        return Lerp(ValueAt(corner, seed), ValueAt(corner + glm::ivec3(1, 0, 0), seed), t.x);
    };
    return Lerp(Lerp(row(0, 0), row(1, 0), t.y), Lerp(row(0, 1), row(1, 1), t.y), t.z);
}
