#include "desktop/render/finish_pass.h"

namespace {

const char* const vertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 place;

void main() {
    place = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Smoothing finds which way an edge runs from the brightness around the pixel, and blurs along it, never across.
const char* const fragmentShader = R"(
uniform sampler2D scene;
uniform vec4 texel;
in vec2 place;
out vec4 pixel;

float Brightness(float x, float y) {
    vec4 color = textureLod(scene, place + vec2(x, y) * texel.xy, 0.0);
    return color.r + color.g;
}

void main() {
#if SMOOTH
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 edge = vec2(falling - rising, falling + rising);
    vec2 along = edge / (length(edge) + 0.1) * 0.75 * texel.xy;
    vec3 color = (textureLod(scene, place + along, 0.0).rgb + textureLod(scene, place - along, 0.0).rgb) * 0.5;
#else
    vec3 color = textureLod(scene, place, 0.0).rgb;
#endif
    vec2 fromMiddle = place - 0.5;
    float outwards = dot(fromMiddle, fromMiddle);
    pixel = vec4(color * (1.0 - outwards * outwards * vec3(0.25, 0.38, 0.5)), 1.0);
}
)";

} // namespace

FinishPass::FinishPass(bool smoothsEdges)
    : program(vertexShader, std::string(smoothsEdges ? "#define SMOOTH 1" : "#define SMOOTH 0") + fragmentShader)
    , screen({2}, std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}, std::vector<std::uint32_t>{0, 1, 2})
{
}

void FinishPass::Draw(const Texture& scene, glm::ivec2 size) const
{
    SetSurfacing(Surfacing::OnTop, Sides::Both);
    glDisable(GL_BLEND);
    program.Use();
    program.Set("texel", {1.0f / Vec2(size), 0, 0});
    scene.Bind();
    screen.Draw();
}
