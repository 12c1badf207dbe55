/*
 * Draws the grass around the eye, square by square. Draw finds the squares in view, has PatchAt
 * grow or look up the patch for each, and collects the indices of the tufts to show into one
 * shared list, which then goes to the driver at once. Patches are kept between frames and thrown
 * away when the terrain's grass density changes or when too many lie far off. The vertex shader
 * does the rest for each tuft: shrinking with distance, swaying in the wind and bending away from
 * the walker.
 */
#include "desktop/render/grass_pass.h"

#include "desktop/render/atmosphere.h"
#include "engine/graphics/terrain/grass_patch.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/graphics/viewpoint.h"

#include <algorithm>

namespace {

constexpr float grassWithin = GrassPatch::grassWithin;
constexpr float tallestGrass = 4;
// Passing this number sets off a sweep of distant patches; it is not a hard limit.
constexpr std::size_t mostPatches = 200;

// A tuft's rank decides how far off it vanishes. Where nearness is 0.5, its square is 0.25: a tuft
// whose rank and lead add up to 0.2 gets (1.25 - 1) * 4 = 1 and stands at full size, while one at
// 0.25 or more has sunk to 0.
const char* const vertexShader = R"(
layout(location = 0) in vec3 root;
layout(location = 1) in vec3 reach;
layout(location = 2) in vec3 color;
layout(location = 3) in float rank;
uniform vec4 origin, walker, ranges, sinking;
#define thickWithin ranges.x
#define grassWithin ranges.y
#define swayPerHeight ranges.z
#define trodden ranges.w
#define rankLead sinking.x
#define ducksWithin sinking.y
#define uprightBeyond sinking.z
out vec3 shown;

void main() {
    vec3 foot = origin.xyz + root;
    float range = distance(foot, eye);
    float nearness = clamp((grassWithin - range) / (grassWithin - thickWithin), 0.0, 1.0);
    // Tufts sink away one after another with distance, and duck right before the eye.
    float size = clamp((nearness * nearness / (rank + rankLead) - 1.0) * 4.0, 0.0, 1.0)
        * smoothstep(ducksWithin, uprightBeyond, range);
    vec3 away = foot - walker.xyz;
    float tread = 1.0 - smoothstep(0.5, 2.0, length(away));
    vec3 bend = Wind(foot) * swayPerHeight * reach.y + normalize(away + 0.001) * tread * trodden;
    vec3 world = foot + (reach * vec3(1.0, 1.0 - 0.6 * tread, 1.0) + vec3(bend.x, 0.0, bend.z) * reach.y) * size;
    vec4 fog = Fog(world);
    shown = color * Daylight(vec3(0.0, 1.0, 0.0), 1.0) * 0.95 * fog.a + fog.rgb;
    gl_Position = worldToClip * vec4(world, 1.0);
}
)";

/// The squares of grass in view with their distances, the nearest first.
std::vector<std::pair<float, glm::ivec2>> VisibleSquares(const Viewpoint& view, const Terrain& terrain)
{
    const Vec2 eye = terrain.ToLand(view.eye.x, view.eye.z);
    // Clamped at 0, since the eye may be near the land's edge or beyond it.
    const glm::ivec2 first = glm::max(eye - grassWithin, 0.0f) / GrassPatch::side;
    const glm::ivec2 last = glm::floor(glm::min(eye + grassWithin, terrain.Land().Size()) / GrassPatch::side);
    std::vector<std::pair<float, glm::ivec2>> squares;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 middle = (Vec2(x, z) + 0.5f) * GrassPatch::side;
            const Vec3 center = terrain.Position() + Vec3(middle.x, terrain.Land().HeightAt(middle), middle.y);
            // The box is larger than the square to take in tufts that lean over its sides, and
            // ground that rises or falls from the height at its middle.
            const Vec3 half(GrassPatch::side / 2 + 0.5f, tallestGrass + GrassPatch::side / 4,
                            GrassPatch::side / 2 + 0.5f);
            // Clamping the eye to the box gives the box's nearest point, so the distance is 0 when
            // the eye is inside.
            const float distance = Distance(view.eye, glm::clamp(view.eye, center - half, center + half));
            if (distance < grassWithin && view.SeesBox(center - half, center + half))
                squares.push_back({distance, {x, z}});
        }
    }
    // With the nearest drawn first, the depth test can reject much of the grass behind before it
    // is coloured.
    std::ranges::sort(squares, {}, &std::pair<float, glm::ivec2>::first);
    return squares;
}

} // namespace

GrassPass::GrassPass()
    : program(Atmosphere::shaderSource + vertexShader, ShaderProgram::plainColor)
{
}

void GrassPass::Draw(const Viewpoint& view, const Terrain& terrain, const GroundPicture& ground, Vec3 walker,
                     Tufts tufts)
{
    if (grownDensity != terrain.DetailDensity())
        patches.clear();
    grownDensity = terrain.DetailDensity();
    // The sweep comes before any patch is looked up, because the runs collected below point to the
    // patches' meshes until they are drawn. Distance is measured to a square's corner, hence the
    // slack of two sides beyond the grass's reach.
    if (patches.size() > mostPatches) {
        const Vec2 eye = terrain.ToLand(view.eye.x, view.eye.z);
        std::erase_if(patches, [eye](const auto& entry) {
            const Vec2 corner = Vec2(entry.first.first, entry.first.second) * GrassPatch::side;
            return glm::distance(corner, eye) > grassWithin + 2 * GrassPatch::side;
        });
    }

    // Blades are seen from behind as well, so neither side is culled.
    SetSurfacing(Surfacing::Solid, Sides::Both);
    program.Use();
    program.Set("origin", {terrain.Position(), 0});
    program.Set("walker", {walker, 0});
    program.Set("ranges", {GrassPatch::thickWithin, grassWithin, GrassPatch::swayPerHeight, GrassPatch::trodden});
    program.Set("sinking", {GrassPatch::rankLead, GrassPatch::ducksWithin, GrassPatch::uprightBeyond, 0});
    for (const auto& [distance, square] : VisibleSquares(view, terrain)) {
        const Patch& patch = PatchAt(square, terrain, ground);
        if (tufts == Tufts::All)
            shown.Shown().insert(shown.Shown().end(), patch.grown.indices.begin(), patch.grown.indices.end());
        else
            patch.grown.AddShown(view, terrain.Position(), shown.Shown());
        // The indices just added number this patch's own vertices, so its run has to end before
        // the next patch adds any.
        shown.EndRun(patch.mesh);
    }
    // All patches share the uniforms set above, so nothing has to change between runs.
    shown.Draw();
}

const GrassPass::Patch& GrassPass::PatchAt(glm::ivec2 square, const Terrain& terrain, const GroundPicture& ground)
{
    const std::pair key(square.x, square.y);
    if (const auto found = patches.find(key); found != patches.end())
        return found->second;
    GrassPatch grown(terrain.Land(), ground, square, grownDensity);
    // The vertices are moved out, and their memory is freed once the mesh has uploaded them. The
    // indices stay in `grown`, since each frame chooses from them. The four attributes match the
    // shader's root, reach, color and rank.
    GpuMesh mesh({3, 3, 3, 1}, std::exchange(grown.vertices, {}), {});
    return patches.emplace(key, Patch{std::move(mesh), std::move(grown)}).first->second;
}
