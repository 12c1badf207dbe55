#pragma once

#include "desktop/render/gl.h"
#include "engine/graphics/drawing/model_batches.h"

#include <map>
#include <tuple>

/// Draws models, many of a kind in one call.
class ModelPass {
public:
    void DrawSolid(const VisibleModels& visible);
    /// After everything solid.
    void DrawSeeThrough(const VisibleModels& visible);

private:
    const GpuMesh& MeshOf(const ModelBatch& batch);
    const ShaderProgram& ProgramFor(bool isPosed, std::size_t lampCount);
    void Draw(const ModelBatch& batch, const std::vector<LampLight>& lamps);
    void BindInstances(const std::vector<ModelInstance>& instances);

    std::map<std::tuple<const Model*, const Material*, int>, GpuMesh> meshes;
    std::map<std::pair<bool, std::size_t>, ShaderProgram> programs;
    GlName instanceBuffer{glGenBuffers, glDeleteBuffers};
};
