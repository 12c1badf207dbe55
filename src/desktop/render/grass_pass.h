#pragma once

#include "desktop/render/gl.h"

#include <map>

class GroundPicture;
class Terrain;
class Viewpoint;

/// Draws the grass of one terrain, growing it around the eye and forgetting it further off.
class GrassPass {
public:
    GrassPass();

    /// The grass bends away from `walker`.
    void Draw(const Viewpoint& view, const Terrain& terrain, const GroundPicture& ground, Vec3 walker);

private:
    struct Patch {
        GpuMesh mesh;
        std::vector<int> indicesUpTo;
    };

    const Patch& PatchAt(glm::ivec2 square, const Terrain& terrain, const GroundPicture& ground);

    ShaderProgram program;
    std::map<std::pair<int, int>, Patch> patches;
    float grownDensity = 0;
};
