#pragma once

#include "desktop/render/buffer_runs.h"
#include "desktop/render/gl.h"
#include "engine/graphics/terrain/grass_patch.h"

#include <map>

class GroundPicture;
class Terrain;
class Viewpoint;

/// Draws the grass of one terrain, growing it around the eye and forgetting it further off. Patches keep their vertices
/// in a few large buffers, each of which is drawn in one call.
class GrassPass {
public:
    GrassPass();

    /// The grass bends away from `walker`.
    void Draw(const Viewpoint& view, const Terrain& terrain, const GroundPicture& ground, Vec3 walker);

private:
    /// A buffer of vertices in which patches have runs.
    struct Chunk {
        GpuMesh vertices;
        BufferRuns runs;
        /// The indices of what is drawn of it this frame.
        std::vector<std::uint32_t> shown;
    };
    /// The vertices are kept by the graphics driver, the indices here.
    struct Patch {
        std::size_t chunk;
        std::size_t firstVertex;
        std::size_t vertexCount;
        GrassPatch grown;
    };

    const Patch& PatchAt(glm::ivec2 square, const Terrain& terrain, const GroundPicture& ground);
    void Forget(const Patch& patch) { chunks[patch.chunk].runs.Give(patch.firstVertex, patch.vertexCount); }

    ShaderProgram program;
    std::map<std::pair<int, int>, Patch> patches;
    float grownDensity = 0;
    std::vector<Chunk> chunks;
    /// What all the chunks draw, one after another.
    std::vector<std::uint32_t> shown;
    IndexStream shownStream;
};
