/*
 * Draws batches of models, each batch in one instanced call, with shaders assembled from text to
 * suit its pose, brushwork and lamplight. Meshes are kept by kind: they arrive early through
 * Prepare or Adopt, or in MeshOf when a batch first needs one. DrawSolid and DrawSeeThrough go
 * through the same visible batches and pass the right ones to Draw, which finds mesh and program,
 * sets the uniforms and issues the call. The caller sets the Atmosphere beforehand, since the
 * vertex shader takes its daylight, fog and wind from there.
 */
#include "desktop/render/model_pass.h"

#include "desktop/render/atmosphere.h"
#include "engine/graphics/drawing/packed_mesh.h"
#include "engine/graphics/material.h"
#include "engine/system/parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

// Goes into both stages: the vertex shader whitens with it, and the fragment shader needs it for
// lamplight that falls on snow.
const char* const sharedSource = R"(
const vec3 snowColor = vec3(0.93, 0.95, 0.99);
)";

// Added to the shader that works lamplight out: at the corners of small models, for each pixel of large ones.
const char* const lampSource = R"(
uniform vec4 lampPlaces[LAMPS], lampLights[LAMPS];
uniform highp int lampCount;

vec3 Lamplight(vec3 place, vec3 surface) {
    vec3 light = vec3(0.0);
    for (int lamp = 0; lamp < LIT_LAMPS; ++lamp) {
        vec3 towardsLamp = lampPlaces[lamp].xyz - place;
        float squaredDistance = dot(towardsLamp, towardsLamp) + 0.01;
        float nearness = max(1.0 - squaredDistance * lampPlaces[lamp].w, 0.0);
        float facing = max(0.35 + 0.65 * dot(surface, towardsLamp) * inversesqrt(squaredDistance), 0.0);
        light += lampLights[lamp].rgb * (nearness * nearness * facing);
    }
    return light;
}
)";

// Light is worked out at the corners, and colour leaves here already multiplied by alpha. Normals
// are divided by the squared scale before the instance's matrix multiplies them, so a side
// stretched twofold ends with half its normal, as a normal must to stay upright on its surface;
// the tiny addend covers a scale of zero. Sway grows with the square of height: halfway up, a
// model moves a quarter as far as its top, and its foot stays put.
const char* const vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec3 color;
layout(location = 3) in vec3 jointsAndWeight;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec2 snowAndSunlight;
uniform vec4 material[2];
#define glow material[0].x
#define shine material[0].y
#define snowCover material[0].z
#define halo material[0].w
#define sway material[1].x
#define modelTop material[1].y
#define brushwork material[1].z
#define strokesPerUnit material[1].w
#if POSED
uniform mat3x4 joints[JOINTS];
#endif
out vec4 shown;
#if BRUSHED
out vec4 brushPlace, snow;
out vec2 brushSide;
#endif
#if LAMP_PIXELS
out vec3 lampWorld, lampNormal;
out vec4 lampShare;
#endif
vec3 world, normal;

// Snow lies where this is above a half.
float SnowDepth() {
    vec3 wave = sin(position * 9.0 + 2.0 * sin(position.yzx * 13.0));
    float fleck = (wave.x + wave.y + wave.z) / 3.0;
    float flecks = snowAndSunlight.x;
    float decal = (0.7 * flecks + 0.6 * fleck + 0.3 * normal.y - 0.17) * min(8.0 * flecks, 1.0);
    float cover = (snowCover + 0.9 * normal.y + 0.1 * fleck - 0.7) * min(8.0 * snowCover, 1.0);
    return max(decal, cover);
}

void main() {
    vec4 local = vec4(position, 1.0);
    normal = normalAndGlow.xyz;
#if POSED
    ivec2 joint = ivec2(jointsAndWeight.xy * 255.0 + 0.5);
    mat3x4 pose = joints[joint.x] * (1.0 - jointsAndWeight.z) + joints[joint.y] * jointsAndWeight.z;
    local.xyz = local * pose;
    normal = vec4(normal, 0.0) * pose;
#endif
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    normal = normalize(vec4(normal / (squaredScale + 1e-9), 0.0) * rows);
    world = local * rows;
    vec3 foot = vec3(rows[0].w, rows[1].w, rows[2].w);
    float rise = local.y / modelTop;
    world += Wind(foot) * sway * rise * rise;

    vec3 towardsEye = normalize(eye - world);
    float facing = clamp(dot(normal, towardsEye), 0.0, 1.0);
    float rim = (1.0 - facing) * (1.0 - facing);
    // The shade that lies on the ground does not reach up a tall thing.
    float sunlight = mix(0.3 + 0.7 * snowAndSunlight.y, 1.0, smoothstep(6.0, 40.0, world.y - foot.y));
    float glint = smoothstep(0.82, 1.0, dot(normal, normalize(towardsEye + towardsSun)));
    float ownLight = max(max(glow, halo), normalAndGlow.w);

    vec3 albedo = color * tint.rgb;
#if !BRUSHED
    albedo = mix(albedo, snowColor, smoothstep(0.38, 0.62, SnowDepth()));
#endif
    vec3 light = Daylight(normal, sunlight) + ambientSky * rim * (0.08 + 0.14 * normal.y);
#if LAMPS && !LAMP_PIXELS
    light += Lamplight(world, normal);
#endif
    vec3 lit = albedo * mix(light, vec3(1.0), ownLight) + shine * (glint * glint * 0.6 + rim * 0.2);
    vec4 fog = Fog(world);
    float alpha = tint.a * mix(1.0, facing * facing * fog.a, halo);
    shown = vec4((lit * fog.a + fog.rgb) * alpha, alpha * (1.0 - 0.8 * halo));
#if LAMP_PIXELS
    // What a pixel adds for each unit of lamplight: on the model's own colour, and on snow.
    lampWorld = world;
    lampNormal = normal;
    lampShare = vec4(albedo * (1.0 - ownLight), 1.0) * fog.a * alpha;
#endif
#if BRUSHED
    brushPlace = vec4(world * strokesPerUnit, brushwork * fog.a);
    snow = vec4((snowColor * light * fog.a + fog.rgb) * alpha, SnowDepth());
    brushSide = vec2(normal.y * normal.y - 0.45, normal.x * normal.x - normal.z * normal.z);
#endif
    gl_Position = worldToClip * vec4(world, 1.0);
}
)";

// Fog and alpha are already in lampShare, so lamplight is simply added. Snow goes from none to
// full within 0.05 of depth, and a stroke shifts that edge by up to 0.25: at depth 0.6 a middling
// stroke gives full snow, (0.6 - 0.5) * 20 being over 1, while the darkest gives none.
const char* const fragmentShader = R"(
in vec4 shown;
out vec4 pixel;
#if BRUSHED
in vec4 brushPlace, snow;
in vec2 brushSide;
uniform sampler2D strokes;
#endif
#if LAMP_PIXELS
in vec3 lampWorld, lampNormal;
in vec4 lampShare;
#endif

void main() {
    pixel = shown;
#if LAMP_PIXELS
    vec3 lamplight = Lamplight(lampWorld, normalize(lampNormal));
    pixel.rgb += lampShare.rgb * lamplight;
#endif
#if BRUSHED
    vec3 snowShown = snow.rgb;
#if LAMP_PIXELS
    snowShown += snowColor * lampShare.a * lamplight;
#endif
    // Strokes are laid on from whichever of three sides faces the surface, and run long up a trunk or a wall.
    vec2 upright = vec2(brushSide.y > 0.0 ? brushPlace.z : brushPlace.x, brushPlace.y * 0.45);
    float stroke = texture(strokes, brushSide.x > 0.0 ? brushPlace.xz : upright).r - 0.5;
    // On a large model snow is laid pixel by pixel, so that the strokes fray its edge.
    float snowed = clamp((snow.a - 0.5 + 0.5 * stroke) * 20.0, 0.0, 1.0);
    pixel.rgb = mix(pixel.rgb * (1.0 + brushPlace.w * stroke), snowShown, snowed);
#endif
}
)";

GpuMesh UploadCorners(const PackedMesh& mesh)
{
    // The formats follow the vertex shader's locations 0 to 3. Joint numbers reach it as fractions
    // of 255, so it multiplies by 255 and adds a half before cutting to a whole number.
    return {{3, {4, GL_BYTE}, {4, GL_UNSIGNED_BYTE}, {4, GL_UNSIGNED_BYTE}}, mesh.corners, mesh.indices};
}

void SetPose(const ShaderProgram& program, const std::vector<Mat4>& pose)
{
    // Each joint is sent as its first three rows, 12 floats in place of 16, and the shader
    // multiplies with the vector on the left to match. The pose must not be empty, because the
    // first row's address is taken, and the program must already be in use.
    std::vector<Vec4> rows;
    for (const Mat4& joint : pose) {
        for (int row = 0; row < 3; ++row)
            rows.emplace_back(joint[0][row], joint[1][row], joint[2][row], joint[3][row]);
    }
    glUniformMatrix3x4fv(program.Uniform("joints"), static_cast<GLsizei>(pose.size()), GL_FALSE, &rows.front().x);
}

/// Only those of the view's lamps that reach the batch, so that the shader works out no light for the others.
void SetLamps(const ShaderProgram& program, const std::vector<LampLight>& lamps, std::uint8_t reaching)
{
    // Slots left over must stay zero: the shader that lights corners loops over all of them, and a
    // black lamp adds nothing.
    std::array<Vec4, VisibleModels::maxLamps> places{}, lights{};
    int count = 0;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // Bit i stands for lamp i, and those chosen are packed together: 0b101 puts lamps 0 and 2
        // into slots 0 and 1.
        if (reaching & (1 << i)) {
            // The shader multiplies squared distance by the fourth number, so that light ends at
            // the lamp's range. With a range of 10 it is 0.01; 5 units away nearness is about
            // 0.75, which squared leaves 0.56 of the light.
            places[count] = {lamps[i].position, 1 / (lamps[i].range * lamps[i].range)};
            lights[count++] = {lamps[i].light, 0};
        }
    }
    program.Set("lampPlaces", places);
    program.Set("lampLights", lights);
    program.Set("lampCount", count);
}

/// Depth alone first, so that only the outside of a see-through model shows and not the legs within the body.
void DrawOutsideOnly(const auto& draw)
{
    SetSurfacing(Surfacing::Solid);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    draw();
    // Without this the second drawing, and everything after it, would leave no colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    SetSurfacing(Surfacing::Veil);
    draw();
}

} // namespace

void ModelPass::Prepare(const std::set<MeshKind>& kinds)
{
    // The exchange stores the new set and loops over the old. After {A, B}, a call with {B, C}
    // erases A, keeps B and builds C. Meshes that came by Adopt or MeshOf and were in neither set
    // stay.
    for (const MeshKind& kind : std::exchange(prepared, kinds)) {
        if (!kinds.contains(kind))
            meshes.erase(kind);
    }
    std::vector<MeshKind> missing;
    std::ranges::copy_if(kinds, std::back_inserter(missing), [&](auto& kind) { return !meshes.contains(kind); });
    std::vector<std::optional<PackedMesh>> built(missing.size());
    // Chars, not bools: a vector of bools packs several into a byte, and cores writing
    // neighbouring ones would overwrite each other.
    std::vector<char> isCoarse(missing.size());
    OnAllCores(static_cast<int>(missing.size()), [&](int index) {
        built[index] = missing[index].Build();
        isCoarse[index] = missing[index].IsTooCoarseForLamplight(*built[index]);
    });
    // Uploading waits for this thread, which has the OpenGL context. Emptying each slot on the way
    // frees the packed copy straight after its upload, so that the copies do not all last until
    // the end.
    for (std::size_t index = 0; index < missing.size(); ++index)
        meshes.emplace(missing[index], Shown{UploadCorners(*std::exchange(built[index], {})), isCoarse[index] != 0});
}

void ModelPass::Adopt(const MeshKind& kind, const PackedMesh& mesh)
{
    // A kind that is already here keeps its old mesh, and the new upload is dropped.
    meshes.emplace(kind, Upload(kind, mesh));
}

ModelPass::Shown ModelPass::Upload(const MeshKind& kind, const PackedMesh& mesh)
{
    return {UploadCorners(mesh), kind.IsTooCoarseForLamplight(mesh)};
}

void ModelPass::Rehearse()
{
    // One vertex used three times makes a triangle without area, which covers no pixel.
    const GpuMesh speck = UploadCorners(PackedMesh({{Vertex()}, {0, 0, 0}}));
    for (const Lamplight lamplight : {Lamplight::None, Lamplight::AtCorners, Lamplight::PerPixel}) {
        // Posed and brushed together is not rehearsed; ProgramFor would compile that pair when a
        // batch first asked for it.
        for (const auto& [isPosed, isBrushed] : {std::pair(false, false), {true, false}, {false, true}}) {
            const auto& program = ProgramFor(isPosed, isBrushed, lamplight);
            const auto draw = [&] {
                program.Use();
                speck.Bind();
                BindInstances({{Mat4(1), Vec4(1), 0, 1}});
                speck.Draw();
            };
            strokes.Bind();
            SetSurfacing(Surfacing::Solid);
            draw();
            DrawOutsideOnly(draw);
        }
    }
}

void ModelPass::DrawSolid(const VisibleModels& visible, Posing posing)
{
    SetSurfacing(Surfacing::Solid);
    strokes.Bind();
    for (const ModelBatch& batch : visible.batches) {
        // True for unposed batches when AtRest is asked for and for posed ones otherwise, so the
        // two calls between them draw each solid batch once.
        if (!batch.isSeeThrough && batch.pose.empty() == (posing == Posing::AtRest))
            Draw(batch, visible.lamps);
    }
}

void ModelPass::DrawSeeThrough(const VisibleModels& visible)
{
    strokes.Bind();
    // Backwards, since blending needs the far models down before the near ones.
    for (auto farthest = visible.batches.rbegin(); farthest != visible.batches.rend(); ++farthest) {
        const ModelBatch& batch = *farthest;
        if (!batch.isSeeThrough)
            continue;
        SetSurfacing(Surfacing::Veil);
        // A halo is blended in a single pass, with no depth laid down first to hide its inner
        // parts.
        if (batch.material->halo)
            Draw(batch, visible.lamps);
        else
            DrawOutsideOnly([&] { Draw(batch, visible.lamps); });
    }
}

const ModelPass::Shown& ModelPass::MeshOf(const ModelBatch& batch)
{
    // Whether lamps reach the batch is part of the key, so one model can have a lit and an unlit
    // mesh at once.
    const MeshKind kind(*batch.model, *batch.material, batch.detail, batch.lamps != 0);
    auto found = meshes.find(kind);
    if (found == meshes.end())
        found = meshes.emplace(kind, Upload(kind, kind.Build())).first;
    // Later insertions into the map do not move the entry; the reference holds until Prepare
    // erases that kind.
    return found->second;
}

const ShaderProgram& ModelPass::ProgramFor(bool isPosed, bool isBrushed, Lamplight lamplight)
{
    const std::tuple key(isPosed, isBrushed, lamplight);
    auto found = programs.find(key);
    if (found == programs.end()) {
        const bool isPerPixel = lamplight == Lamplight::PerPixel;
        // The {:d} writes a bool as 1 or 0, which the shader's #if can read, where "true" would
        // not do.
        const std::string defines = fmt::format(
            "#define POSED {:d}\n#define BRUSHED {:d}\n#define LAMPS {}\n#define LAMP_PIXELS {:d}\n#define JOINTS {}\n"
            "{}",
            isPosed, isBrushed, lamplight == Lamplight::None ? 0 : VisibleModels::maxLamps, isPerPixel,
            Model::maxJoints, sharedSource);
        // The lamp code goes into just the stage that uses it. Corners loop over the fixed number
        // of slots, pixels over lampCount, so that large surfaces do not pay for empty slots.
        const std::string vertexLamps =
            lamplight == Lamplight::AtCorners ? std::string("#define LIT_LAMPS LAMPS\n") + lampSource : "";
        const std::string pixelLamps = isPerPixel ? std::string("#define LIT_LAMPS lampCount\n") + lampSource : "";
        ShaderProgram program(defines + Atmosphere::shaderSource + vertexLamps + vertexShader,
                              defines + pixelLamps + fragmentShader);
        found = programs.emplace(key, std::move(program)).first;
    }
    return found->second;
}

void ModelPass::Draw(const ModelBatch& batch, const std::vector<LampLight>& lamps)
{
    const auto& [mesh, isTooCoarse] = MeshOf(batch);
    // A lamp close to the middle of a wide triangle may reach none of its corners, so coarse
    // meshes are lit for each pixel.
    const Lamplight lamplight = !batch.lamps ? Lamplight::None
        : isTooCoarse                        ? Lamplight::PerPixel
                                             : Lamplight::AtCorners;
    const ShaderProgram& program = ProgramFor(!batch.pose.empty(), batch.isBrushed, lamplight);
    program.Use();
    const Material& material = *batch.material;
    const MeshBounds& extent = batch.model->Extent();
    // A radius of 10 gives strokes a side of 25 units; a radius of 2 would give 5 and is raised to
    // 12, and one of 20 would give 50 and is cut to 36.
    const float strokesSide = Clamp(extent.Radius() * 2.5f, 12.0f, 36.0f);
    // The order matches the names the vertex shader defines for material. The top is at least 0.1
    // because the shader divides by it.
    const Vec4 settings[] = {{material.glow, material.shine, material.snowCover, material.halo},
                             {material.sway, std::max(extent.max.y, 0.1f), material.brushwork, 1 / strokesSide}};
    program.Set("material", settings);
    if (!batch.pose.empty())
        SetPose(program, batch.pose);
    if (batch.lamps)
        SetLamps(program, lamps, batch.lamps);

    // Attribute pointers are recorded in the vertex array that is bound, so the mesh is bound
    // before the instances.
    mesh.Bind();
    BindInstances(batch.instances);
    // Mirroring reverses the winding of triangles. The setting outlasts the call, so each batch
    // states its own.
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    mesh.Draw(mesh.IndexCount(), static_cast<int>(batch.instances.size()));
}

void ModelPass::BindInstances(const std::vector<ModelInstance>& instances)
{
    constexpr GLuint firstLocation = 4;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Replaces the whole store for each batch, so the driver need not wait for earlier draws that
    // still read the old one.
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(ModelInstance), instances.data(), GL_STREAM_DRAW);
    // Locations 4 to 6 take the matrix rows, 7 the tint, and 8 the last two floats, snow and
    // sunlight, which begin at byte 64. The divisor of 1 moves them on once for each instance, not
    // for each corner.
    for (GLuint slot = 0; slot < 5; ++slot) {
        glEnableVertexAttribArray(firstLocation + slot);
        glVertexAttribDivisor(firstLocation + slot, 1);
        glVertexAttribPointer(firstLocation + slot, slot < 4 ? 4 : 2, GL_FLOAT, GL_FALSE, sizeof(ModelInstance),
                              reinterpret_cast<const void*>(slot * sizeof(Vec4)));
    }
}
