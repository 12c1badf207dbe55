#pragma once

#include "desktop/render/gl.h"

class Viewpoint;
struct LightSettings;

/// The eye, the light and the fog, which every vertex shader of the scene shares.
class Atmosphere {
public:
    /// Declares them, with `Daylight(normal, sunlight)`, `Haze(direction)`, `Fog(world)` and `Wind(world)`.
    static const std::string shaderSource;

    /// Holds for all that is drawn until the next call.
    void Set(const Viewpoint& view, const LightSettings& light);

private:
    GlName buffer{glGenBuffers, glDeleteBuffers};
};
