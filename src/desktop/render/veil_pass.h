#pragma once

#include "desktop/render/gl.h"
#include "engine/scene/ref.h"

class GizmoLines;
class ModelRenderer;
class ShadedFloor;
class Viewpoint;
enum class ParticleShape : int;

/// Draws the flat, unlit things that are laid over the solid scene: shade, particles and markers.
class VeilPass {
public:
    VeilPass();

    /// Bakes the shade of every floor in the scene, and has the driver compile what it will need.
    void Prepare();
    void DrawFloorShade(const Viewpoint& view);
    /// A soft blob on whatever is under each.
    void DrawBlobs(const std::vector<const ModelRenderer*>& movers);
    void DrawParticles(const Viewpoint& view);
    void DrawGizmos(const GizmoLines& lines);

private:
    struct Corner {
        Vec3 position;
        Vec2 inPicture;
        Color color;
        float glow;
    };
    struct Floor {
        Ref<ShadedFloor> source;
        Texture shade;
    };

    /// `across` and `along` lead from the centre to two sides; `strip` is the part of the picture's width to show.
    const Texture& ShadeOf(ShadedFloor& source);
    void AddQuad(Vec3 center, Vec3 across, Vec3 along, Vec2 strip, Color color, float glow = 0);
    Vec2 StripOf(ParticleShape shape) const;
    void Flush(const Texture& picture, GLenum mode = GL_TRIANGLES);

    ShaderProgram program;
    GpuMesh mesh{{3, 2, 4, 1}};
    Texture shapes;
    float shapeCount;
    std::vector<Floor> floors;
    std::vector<Corner> corners;
};
