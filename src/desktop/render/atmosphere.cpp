/*
 * Gathers the eye, sun, fog and sky colours into one uniform block, and supplies the shader text
 * that declares the block and computes with it. A shader puts `shaderSource` before its own code;
 * Set then fills the buffer behind the block, so programs that share it need no uniforms of their
 * own for these values. The C++ struct and the shader's block have to change together, member by
 * member.
 */
#include "desktop/render/atmosphere.h"

#include "engine/graphics/lighting.h"
#include "engine/graphics/viewpoint.h"

#include <cmath>

namespace {

/// Must match the block in the shader, where every three floats take the room of four.
struct Block {
    Mat4 worldToClip;
    Vec3 eye;
    // A float follows each of the three vectors to fill the fourth place that std140 leaves after
    // it. Without one, the next vector would start four bytes too early.
    float time;
    Vec3 towardsSun;
    float fogStart;
    Vec3 sun;
    float fogPerUnit;
    // The shader declares these as `vec3`, but std140 starts each on a multiple of 16 bytes, so
    // here they are `Vec4` and the last component goes unread.
    Vec4 ambientSky, ambientEquator, ambientGround, zenith, horizon;
};

/// The shaders' clock starts over before a float grows too coarse for smooth motion.
constexpr double clockPeriod = 3600;

} // namespace

// Fog grows faster than depth does. With fogStart 50 and fogPerUnit 0.005, a place 150 away has
// depth 0.5 and thickness 0.5 * (0.55 + 0.225) = 0.3875, so 0.6125 of its own colour is left.
const std::string Atmosphere::shaderSource = R"(
layout(std140) uniform Atmosphere {
    mat4 worldToClip;
    vec3 eye;
    float time;
    vec3 towardsSun;
    float fogStart;
    vec3 sun;
    float fogPerUnit;
    vec3 ambientSky, ambientEquator, ambientGround, zenith, horizon;
};

vec3 Daylight(vec3 normal, float sunlight) {
    vec3 ambient = mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y));
    // The sun wraps a little way round things, which keeps them soft.
    return ambient + sun * sunlight * smoothstep(-0.25, 1.0, dot(normal, towardsSun));
}

// The colour of the sky in a direction. Fog has it too, so that far things melt into what is behind them.
vec3 Haze(vec3 direction) {
    float low = 1.0 - clamp(direction.y * 1.5, 0.0, 1.0);
    float glare = max(dot(direction, towardsSun), 0.0);
    glare *= glare;
    return mix(zenith, horizon, low * low) + sun * 0.35 * glare * glare;
}

// What fog adds to a colour at a place, and in alpha the share of the colour that it leaves.
vec4 Fog(vec3 world) {
    float range = distance(world, eye);
    float depth = clamp((range - fogStart) * fogPerUnit, 0.0, 1.0);
    float thickness = depth * (0.55 + 0.45 * depth);
    // Thin fog has the horizon's warmth even against the blue, or the trees would turn grey.
    return vec4(mix(horizon, Haze((world - eye) / range), depth * depth) * thickness, 1.0 - thickness);
}

vec3 Wind(vec3 world) {
    float gust = sin(time * 1.3 + world.x * 0.13 + world.z * 0.09) + 0.4 * sin(time * 2.9 + world.x * 0.7 - world.z);
    return vec3(0.6, 0.0, 0.4) * gust;
}
)";

void Atmosphere::Set(const Viewpoint& view, const LightSettings& light)
{
    // Without a sky, the indoor light stands in for the sun and the background for both sky
    // colours. A fogPerUnit of 0 keeps the fog's depth at 0 everywhere, and the lower limit of 1
    // avoids dividing by zero when the fog starts at the view distance.
    const Block block{.worldToClip = view.worldToClip,
                      .eye = view.eye,
                      .time = static_cast<float>(std::fmod(Time::Now(), clockPeriod)),
                      .towardsSun = light.TowardsSun(),
                      .fogStart = light.fogStart,
                      .sun = (light.sky ? light.sun : light.indoorLight).Rgb(),
                      .fogPerUnit = light.fog ? 1 / std::max(light.viewDistance - light.fogStart, 1.0f) : 0,
                      .ambientSky = light.ambientSky.Rgba(),
                      .ambientEquator = light.ambientEquator.Rgba(),
                      .ambientGround = light.ambientGround.Rgba(),
                      .zenith = (light.sky ? light.sky->zenith : light.background).Rgba(),
                      .horizon = (light.sky ? light.sky->horizon : light.background).Rgba()};
    // A program's only block reads from binding 0 without being told.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}
