#pragma once

#include "desktop/render/gl.h"

/// Copies the drawn scene to the bound framebuffer, with warm, slightly darker corners.
class FinishPass {
public:
    /// Smoothing is for a scene that was drawn with one sample to a pixel.
    explicit FinishPass(bool smoothsEdges);

    /// For a scene as large as the screen.
    void Draw(const Texture& scene) const;
    /// For a scene smaller than the screen. Stretching blurs its edges enough.
    void DrawStretched(const Texture& scene) const;

private:
    void Cover(const Texture& scene, GLint filter) const;

    bool smoothsEdges;
    ShaderProgram smoothing, copying;
    GpuMesh screen;
};
