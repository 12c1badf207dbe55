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
// Reading a picture is what a software driver is slowest at. But pixels are coloured in squares of four, and can learn
// their neighbours in the square from derivatives, so only the two outside it are read. The picture is as large as the
// screen, so its pixels are fetched whole, which spares the driver working out where and how to sample.
const char* const fragmentShader = R"(
uniform sampler2D scene;
in vec2 place;
out vec4 pixel;

void main() {
#if SMOOTH
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec3 color = texelFetch(scene, here, 0).rgb;
    vec2 parity = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    vec2 outwards = 2.0 * parity * vec2(dFdx(parity.x), dFdy(parity.y));
    ivec2 last = textureSize(scene, 0) - 1;
    ivec2 step = ivec2(sign(outwards));
    vec3 outerX = texelFetch(scene, ivec2(clamp(here.x + step.x, 0, last.x), here.y), 0).rgb - color;
    vec3 outerY = texelFetch(scene, ivec2(here.x, clamp(here.y + step.y, 0, last.y)), 0).rgb - color;
    vec3 innerX = -outwards.x * dFdx(color), innerY = -outwards.y * dFdy(color);
    vec2 slope = abs(vec2(outerX.r + outerX.g - innerX.r - innerX.g, outerY.r + outerY.g - innerY.r - innerY.g));
    vec2 share = slope.yx * (0.36 / (slope.x + slope.y + 0.1));
    color += (outerX + innerX) * share.x + (outerY + innerY) * share.y;
#else
    vec3 color = texture(scene, place).rgb;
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

void FinishPass::Draw(const Texture& scene) const
{
    const ShaderProgram& program = smoothsEdges ? smoothing : copying;
    program.Use();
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
