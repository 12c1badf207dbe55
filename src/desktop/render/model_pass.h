#pragma once

#include "desktop/render/gl.h"
#include "engine/graphics/drawing/mesh_kind.h"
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

    /// Builds meshes on all cores, which would otherwise be built one by one as they come into view, and frees
    /// those that only the last call asked for.
    void Prepare(const std::set<MeshKind>& kinds);
    /// Takes a mesh that the caller has had to build anyway.
    void Adopt(const MeshKind& kind, const PackedMesh& mesh);
    /// Draws nothing in every way there is. A driver may put off compiling until then, which would be a pause in play.
    void Rehearse();

    /// The solid models that an animator poses, or all the other solid ones.
    void DrawSolid(const VisibleModels& visible, Posing posing);
    /// After everything solid.
    void DrawSeeThrough(const VisibleModels& visible);

private:
    enum class Lamplight { None, AtCorners, PerPixel };
    struct Shown {
        GpuMesh mesh;
        bool isTooCoarseForLamplight;
    };

    const Shown& MeshOf(const ModelBatch& batch);
    static Shown Upload(const MeshKind& kind, const PackedMesh& mesh);
    const ShaderProgram& ProgramFor(bool isPosed, bool isBrushed, Lamplight lamplight);
    void Draw(const ModelBatch& batch, const std::vector<LampLight>& lamps);
    void BindInstances(const std::vector<ModelInstance>& instances);

    const Texture& strokes;
    std::map<MeshKind, Shown> meshes;
    std::set<MeshKind> prepared;
    std::map<std::tuple<bool, bool, Lamplight>, ShaderProgram> programs;
    GlName instanceBuffer{glGenBuffers, glDeleteBuffers};
};
