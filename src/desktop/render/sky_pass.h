#pragma once

#include "desktop/render/gl.h"

#include <map>

struct Sky;

/// Draws the sky and its clouds wherever nothing solid has been drawn.
class SkyPass {
public:
    SkyPass();

    void Draw(const Sky& sky);

private:
    ShaderProgram program;
    std::map<const Sky*, GpuMesh> domes;
};
