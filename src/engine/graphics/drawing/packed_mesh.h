#pragma once

#include "engine/graphics/mesh.h"

#include <glm/gtc/type_precision.hpp>

#include <optional>

/// A mesh as the shaders read it: small, and in an order that is cheap to colour in.
struct PackedMesh {
    struct Corner {
        Vec3 position;
        glm::i8vec4 normalAndGlow;
        glm::u8vec4 color;
        glm::u8vec4 jointsAndWeight;
    };

    /// Longer edges are divided.
    explicit PackedMesh(Mesh mesh, std::optional<float> longestEdge = {});

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};
