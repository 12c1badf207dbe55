#pragma once

#include "desktop/render/gl.h"
#include "engine/graphics/terrain/grass_patch.h"

#include <map>

class GroundPicture;
class Terrain;
class Viewpoint;

/// Draws the grass of one terrain, growing it around the eye and forgetting it further off.
class GrassPass {
public:
    /// Of each patch in view, the tufts that its culling keeps are sent, or all of them, which must look the same.
    enum class Tufts { Culled, All };

    GrassPass();

    /// The grass bends away from `walker`.
    void Draw(const Viewpoint& view, const Terrain& terrain, const GroundPicture& ground, Vec3 walker,
              Tufts tufts = Tufts::Culled);

private:
    /// The vertices are kept by the graphics driver, the indices here.
    struct Patch {
        GpuMesh mesh;
        GrassPatch grown;
    };

    const Patch& PatchAt(glm::ivec2 square, const Terrain& terrain, const GroundPicture& ground);

    ShaderProgram program;
    std::map<std::pair<int, int>, Patch> patches;
    float grownDensity = 0;
    /// What is drawn this frame, patch after patch.
    IndexRuns shown;
};
