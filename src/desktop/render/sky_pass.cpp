/*
 * Draws the sky as one mesh around the eye, built when a sky is first drawn and kept under that
 * sky's address for later calls. Its points hold directions and cloud colours, while the vertex
 * shader works out the haze behind them at each drawing. The open sky goes into the mesh before
 * the clouds, and each cloud's outer puffs before its middle ones, so the order of the triangles
 * decides what covers what.
 */
#include "desktop/render/sky_pass.h"

#include "desktop/render/atmosphere.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/random.h"

#include <cmath>

namespace {

// The w of 0 keeps the eye's position out of the transform, so the sky never comes nearer. Taking
// w for z puts it at the far plane, and the last factor holds it just inside, where it is not
// clipped.
const char* const vertexShader = R"(
layout(location = 0) in vec3 direction;
layout(location = 1) in vec4 cloud;
out vec3 shown;

void main() {
    // The clouds go round once in an hour.
    float drift = time * 6.2831853 / 3600.0;
    vec3 turned = direction;
    turned.xz = mat2(cos(drift), sin(drift), -sin(drift), cos(drift)) * direction.xz;
    shown = mix(Haze(turned), cloud.rgb, cloud.a);
    gl_Position = (worldToClip * vec4(turned, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}
)";

/// Triangles on the unit ball around the eye, the later painted over the earlier.
struct Dome {
    struct Point {
        Vec3 direction;
        Vec4 cloud;
    };

    /// `angles` is the bearing and the height above the horizon.
    void Add(Vec2 angles, Vec4 cloud) { points.push_back({Euler({-angles.y, angles.x, 0}) * worldForward, cloud}); }

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

void AddOpenSky(Dome& dome)
{
    constexpr std::uint32_t sectors = 24;
    for (const float height : {-90, -30, 0, 4, 9, 15, 22, 30, 42, 60, 90}) {
        for (std::uint32_t sector = 0; sector <= sectors; ++sector) {
            const auto here = static_cast<std::uint32_t>(dome.points.size());
            // A ring has 25 points, as the last repeats the first bearing. Point 26 thus joins 25,
            // 1 and 0; in the lowest ring this number wraps round, but is not used.
            const std::uint32_t below = here - sectors - 1;
            if (here > sectors && sector > 0)
                dome.indices.insert(dome.indices.end(), {here, here - 1, below, below, here - 1, below - 1});
            dome.Add({sector * 360.0f / sectors, height}, Vec4(0));
        }
    }
}

/// A row of round puffs, the biggest in the middle, on a flat base.
void AddCloud(Dome& dome, const Sky& sky, Vec2 base, float size, RandomSource& chance)
{
    constexpr std::uint32_t corners = 20;
    const float presence = Lerp(0.55f, 0.95f, base.y / 25);
    const auto add = [&](Vec2 offset) {
        // Heights below the base shrink to a fifth, so -1 becomes -0.2 and the underside is nearly
        // flat.
        offset.y = std::max(offset.y, offset.y / 5);
        const Color color = Lerp(sky.cloudShade, sky.cloud, 0.15f + offset.y / 1.3f);
        dome.Add(base + offset * size * Vec2(1.25f, 1), {color.Rgb(), presence});
    };
    for (const float along : {-2.1f, 2.0f, -1.3f, 1.2f, -0.45f, 0.4f}) {
        const float radius = (1.15f - 0.3f * std::abs(along)) * chance.Range(0.75f, 1.2f);
        const Vec2 center(along, radius * chance.Range(0.35f, 0.7f));
        const auto hub = static_cast<std::uint32_t>(dome.points.size());
        add(center);
        for (std::uint32_t corner = 0; corner < corners; ++corner) {
            const float angle = corner * 2 * pi / corners;
            add(center + radius * Vec2(std::cos(angle), std::sin(angle)));
            dome.indices.insert(dome.indices.end(), {hub, hub + 1 + corner, hub + 1 + (corner + 1) % corners});
        }
    }
}

GpuMesh BuildDome(const Sky& sky)
{
    Dome dome;
    AddOpenSky(dome);
    RandomSource chance(5);
    for (int cloud = 0; cloud < sky.clouds; ++cloud) {
        // Each cloud has an equal slice of the circle: with 12 clouds and a chance of 0.5, cloud 2
        // stands at 2.3 * 30 = 69 degrees. Its height starts from 27, the third of three levels.
        const Vec2 base{(cloud + chance.Value() * 0.6f) * 360 / sky.clouds,
                        9 + cloud % 3 * 9 + chance.Range(0.0f, 5.0f)};
        AddCloud(dome, sky, base, chance.Range(1.2f, 2.0f) + base.y / 25, chance);
    }
    return {{3, 4}, dome.points, dome.indices};
}

} // namespace

SkyPass::SkyPass()
    : program(Atmosphere::shaderSource + vertexShader, ShaderProgram::plainColor)
{
}

void SkyPass::Draw(const Sky& sky)
{
    if (!domes.contains(&sky))
        domes.emplace(&sky, BuildDome(sky));
    SetSurfacing(Surfacing::Solid, Sides::Both);
    glDepthMask(GL_FALSE);
    program.Use();
    domes.at(&sky).Draw();
}
