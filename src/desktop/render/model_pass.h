#pragma once

#include "desktop/render/gl.h"
#include "engine/graphics/drawing/model_batches.h"

#include <map>
#include <tuple>

/// Draws models, many of a kind in one call.
class ModelPass {
public:
    enum class Posing { AtRest, Posed };

    explicit ModelPass(const Texture& strokes)
        : strokes(strokes)
    {
    }

    /// The solid models that an animator poses, or all the other solid ones.
    void DrawSolid(const VisibleModels& visible, Posing posing);
    /// After everything solid.
    void DrawSeeThrough(const VisibleModels& visible);

private:
    const GpuMesh& MeshOf(const ModelBatch& batch);
    const ShaderProgram& ProgramFor(bool isPosed, bool isBrushed, std::size_t lampCount);
    void Draw(const ModelBatch& batch, const std::vector<LampLight>& lamps);
    void BindInstances(const std::vector<ModelInstance>& instances);

    const Texture& strokes;
    std::map<std::tuple<const Model*, const Material*, int>, GpuMesh> meshes;
    std::map<std::tuple<bool, bool, std::size_t>, ShaderProgram> programs;
    GlName instanceBuffer{glGenBuffers, glDeleteBuffers};
};
