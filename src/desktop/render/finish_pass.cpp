#include "desktop/render/finish_pass.h"

namespace {

const char* const vertexShader = R"(
layout(location = 0) in vec2 corner;
uniform vec4 texel;
out vec2 place;
out vec4 beside;

void main() {
    place = corner;
    beside = vec4(corner - texel.xy, corner + texel.xy);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Smoothing finds which way an edge runs from the brightness around the pixel, and blurs along it, never across.
// Reading a picture is what a software driver is slowest at. But pixels are coloured in squares of four, and can learn
// their neighbours in the square from derivatives, so only the two outside it are read.
const char* const fragmentShader = R"(
uniform sampler2D scene;
in vec2 place;
in vec4 beside;
out vec4 pixel;

void main() {
    vec3 color = texture(scene, place).rgb;
#if SMOOTH
    vec2 parity = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    vec2 outwards = 2.0 * parity * vec2(dFdx(parity.x), dFdy(parity.y));
    vec3 outerX = texture(scene, vec2(outwards.x > 0.0 ? beside.z : beside.x, place.y)).rgb - color;
    vec3 outerY = texture(scene, vec2(place.x, outwards.y > 0.0 ? beside.w : beside.y)).rgb - color;
    vec3 innerX = -outwards.x * dFdx(color), innerY = -outwards.y * dFdy(color);
    vec2 slope = abs(vec2(outerX.r + outerX.g - innerX.r - innerX.g, outerY.r + outerY.g - innerY.r - innerY.g));
    vec2 share = slope.yx * (0.36 / (slope.x + slope.y + 0.1));
    color += (outerX + innerX) * share.x + (outerY + innerY) * share.y;
#endif
    vec2 fromMiddle = place - 0.5;
    float rim = dot(fromMiddle, fromMiddle);
    pixel = vec4(color * (1.0 - rim * rim * vec3(0.25, 0.38, 0.5)), 1.0);
}
)";

} // namespace

FinishPass::FinishPass(bool smoothsEdges)
    : smoothsEdges(smoothsEdges)
    , smoothing(vertexShader, std::string("#define SMOOTH 1") + fragmentShader)
    , copying(vertexShader, std::string("#define SMOOTH 0") + fragmentShader)
    , screen({2}, std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}, std::vector<std::uint32_t>{0, 1, 2})
{
}

void FinishPass::Draw(const Texture& scene, glm::ivec2 size) const
{
    const ShaderProgram& program = smoothsEdges ? smoothing : copying;
    program.Use();
    program.Set("texel", {1.0f / Vec2(size), 0, 0});
    Cover(scene, GL_NEAREST);
}

void FinishPass::DrawStretched(const Texture& scene) const
{
    copying.Use();
    Cover(scene, GL_LINEAR);
}

void FinishPass::Cover(const Texture& scene, GLint filter) const
{
    SetSurfacing(Surfacing::OnTop, Sides::Both);
    glDisable(GL_BLEND);
    scene.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    screen.Draw();
}
