#pragma once

#include "engine/graphics/mesh.h"

#include <glm/gtc/type_precision.hpp>

/// A mesh as the shaders read it: small, and in an order that is cheap to colour in.
struct PackedMesh {
    struct Corner {
        Vec3 position;
        glm::i8vec4 normalAndGlow;
        glm::u8vec4 color;
        glm::u8vec4 jointsAndWeight;
    };

    /// Lamplight is worked out at the corners, so a mesh that is to show its pools has its long edges divided.
    PackedMesh(Mesh mesh, bool isLamplit);

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};
