/*
 * Draws a terrain tile by tile, making a tile's mesh for a given coarseness, or for its water,
 * when it is first needed and keeping it from then on. Land and water take the same path: Visible
 * picks and sorts the tiles, a callback finds the mesh and gathers the indices in view, and
 * DrawParts draws one run for each tile. All land tiles share the one picture painted in the
 * constructor. Vertices are relative to the terrain, whose position is read anew at each drawing,
 * so the terrain must still exist then.
 */
#include "desktop/render/terrain_pass.h"

#include "desktop/render/atmosphere.h"
#include "engine/graphics/drawing/patterns.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/graphics/viewpoint.h"

#include <algorithm>

namespace {

/// Tiles further off than these lose their brush strokes and half their points, and then half again.
constexpr float fineWithin = 55;
constexpr float mediumWithin = 130;

// Both vertex shaders start with these inputs, which must match the 3, 3 and 1 floats of the tile
// meshes. The uniform holds the terrain's position, with the length of its side in w.
const std::string tileVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float waterDepth;
uniform vec4 originAndSize;
)";

const char* const landVertexShader = R"(
out vec2 inPicture;
out vec3 light, haze;

void main() {
    vec3 world = originAndSize.xyz + position;
    vec4 fog = Fog(world);
    inPicture = position.xz / originAndSize.w;
    // Level ground in the sun shows its paint nearly as it is written.
    light = Daylight(normal, 1.0) * fog.a * 0.95;
    haze = fog.rgb;
    gl_Position = worldToClip * vec4(world, 1.0);
}
)";

// Each brush stroke takes its colour from a little aside, which gives the blurred picture crisp, leafy edges.
const char* const nearLandShader = R"(
uniform sampler2D ground, strokes;
uniform vec4 strokeScale;
in vec2 inPicture;
in vec3 light, haze;
out vec4 pixel;

void main() {
    vec4 stroke = texture(strokes, inPicture * strokeScale.x, -1.0) - 0.5;
    vec4 paint = textureLod(ground, inPicture + stroke.ba * strokeScale.y, 0.0);
    float brightness = 1.0 + strokeScale.z * mix(stroke.r, stroke.g, paint.a);
    pixel = vec4(paint.rgb * brightness * light + haze, 1.0);
}
)";

// The bias of -1 picks a mip level one sharper than usual. The near shader reads level 0 outright
// instead, since its stroke offsets jump from pixel to pixel and would upset the choice of level.
const char* const farLandShader = R"(
uniform sampler2D ground;
in vec2 inPicture;
in vec3 light, haze;
out vec4 pixel;

void main() {
    pixel = vec4(texture(ground, inPicture, -1.0).rgb * light + haze, 1.0);
}
)";

// The water takes on the sky's colour as the view gets flatter: looking straight down adds none, a
// slant of 0.5 about 3 percent and a slant of 1 the full 55. The two pairs in `drifts` differ in
// scale and direction, so that their sum does not look like one sliding picture.
const char* const waterVertexShader = R"(
uniform vec4 shallow, deep, flow;
out vec4 body, drifts;
out vec3 foam;
out float depth;

void main() {
    vec3 world = originAndSize.xyz + position;
    vec3 towardsEye = normalize(eye - world);
    float slant = 1.0 - abs(towardsEye.y);
    vec4 fog = Fog(world);
    body = mix(shallow, deep, smoothstep(0.0, 1.2, waterDepth));
    body = mix(body, vec4(mix(zenith, horizon, 0.35), 1.0), 0.55 * slant * slant * slant * slant);
    body.rgb = body.rgb * fog.a + fog.rgb;
    foam = vec3(0.95, 0.99, 0.98) * fog.a + fog.rgb;
    drifts = vec4(world.xz / 13.0, world.zx / 7.0) + time * flow.x * vec4(0.02, 0.01, -0.025, 0.015);
    depth = waterDepth;
    gl_Position = worldToClip * vec4(world, 1.0);
}
)";

// The two ripples add up to a wave between -1 and 1, which moves the foam's edge by up to 0.12 of
// depth. In still water 0.05 deep, foam has its full shore strength of 0.75. The last 0.04 of
// depth fades out to nothing, and the colour leaves already multiplied by its alpha.
const char* const waterShader = R"(
uniform sampler2D ripples;
in vec4 body, drifts;
in vec3 foam;
in float depth;
out vec4 pixel;

void main() {
    float wave = texture(ripples, drifts.xy).r + texture(ripples, drifts.zw).r - 1.0;
    float shore = depth + wave * 0.12;
    float white = max(0.45 * smoothstep(0.33, 0.4, wave), 0.75 * (1.0 - smoothstep(0.07, 0.12, shore)));
    float alpha = max(body.a, white) * clamp(depth * 25.0, 0.0, 1.0);
    pixel = vec4(mix(body.rgb * (1.0 + 0.1 * wave), foam, white), 1.0) * alpha;
}
)";

// The atmosphere's source goes first, because the later pieces call its functions and GLSL needs
// those declared before use.
ShaderProgram TileProgram(const char* vertexShader, const char* fragmentShader)
{
    return {Atmosphere::shaderSource + tileVertex + vertexShader, fragmentShader};
}

} // namespace

// The picture is declared before the ground texture and so is made first, which matters because
// the texture is painted through it. The strokes are only referred to, and must outlive this pass.
TerrainPass::TerrainPass(Terrain& terrain, const LightSettings& light, const Texture& strokes)
    : terrain(terrain)
    , picture(terrain, light)
    , ground({picture.Shade().Width(), picture.Shade().Height()}, std::bind_front(&GroundPicture::Paint, &picture))
    , strokes(strokes)
    , ripples(Patterns::Ripples(), Texture::Edges::Repeat)
    , nearLand(TileProgram(landVertexShader, nearLandShader))
    , farLand(TileProgram(landVertexShader, farLandShader))
    , water(TileProgram(waterVertexShader, waterShader))
{
    // This has to wait until the ground texture has been made from the painting.
    picture.ForgetPainting();
    for (const LandTile& shape : LandTile::Cut(terrain.Land()))
        tiles.push_back({shape, {}, {}});

    constexpr float strokesSide = 14, strokeReach = 1.1f;
    const float size = terrain.Land().Size();
    nearLand.Use();
    nearLand.Set("strokes", 1);
    // The first number repeats the strokes every 14 units, so 20 times across a terrain of 280.
    // The second turns a reach in units into a share of the picture; as the shader takes 0.5 off
    // each stroke value, paint comes from at most 0.55 units aside on each axis.
    nearLand.Set("strokeScale", {size / strokesSide, strokeReach / size, terrain.Brushwork(), 0});
}

void TerrainPass::Rehearse() const
{
    // All three corners are the same vertex, so the triangle has no area and colours no pixel, yet
    // it goes through the same programs, vertex layout and surfacing as the real tiles.
    const std::vector<std::uint32_t> corners{0, 0, 0};
    const GpuMesh speck({3, 3, 1}, std::vector{LandTile::Vertex()}, corners);
    SetSurfacing(Surfacing::Solid);
    ground.Bind(0);
    strokes.Bind(1);
    for (const ShaderProgram* program : {&nearLand, &farLand}) {
        Use(*program);
        speck.Draw();
    }
    SetSurfacing(Surfacing::Veil, Sides::Both);
    ripples.Bind();
    Use(water);
    speck.Draw();
}

const Terrain* TerrainPass::Source() const
{
    return terrain;
}

void TerrainPass::DrawLand(const Viewpoint& view, float viewDistance)
{
    SetSurfacing(Surfacing::Solid);
    // The baked shade is that of models at their full size.
    std::optional<Texture> unshaded;
    // This texture is made anew for each such drawing, and is held outside the branch because it
    // must stay alive until DrawParts has finished.
    if (view.mapStyle.modelScale < 1)
        unshaded.emplace(GroundPicture::Unshaded(*terrain));
    (unshaded ? *unshaded : ground).Bind(0);
    strokes.Bind(1);
    const auto add = [&](float distance, Tile& tile) -> const Surface& {
        // A distance of 40 gives 0, 100 gives 1 and 200 gives 2, or 1 on the map. The shift below
        // turns these into steps of 1, 2 and 4 points.
        const int coarseness = distance < fineWithin ? 0 : distance < mediumWithin || view.isMap ? 1 : 2;
        std::optional<Surface>& land = tile.lands[coarseness];
        if (!land)
            land.emplace(Surface::Of(tile.shape.Land(1 << coarseness)));
        // Only the indices are gathered here. The surface returned stays where it is until they
        // are drawn, since it lives in its tile and the list of tiles does not grow after the
        // constructor.
        land->parts.AddShown(view, terrain->Position(), landRuns.Shown());
        return *land;
    };
    DrawParts(landRuns, Visible(view, viewDistance), add,
              [&](float distance) -> const ShaderProgram& { return distance < fineWithin ? nearLand : farLand; });
}

void TerrainPass::DrawWater(const Viewpoint& view, float viewDistance)
{
    SetSurfacing(Surfacing::Veil, Sides::Both);
    ripples.Bind();
    Use(water);
    water.Set("shallow", terrain->Water().shallow.Rgba());
    water.Set("deep", terrain->Water().deep.Rgba());
    water.Set("flow", Vec4(terrain->Water().flow));
    const auto add = [&](float, Tile& tile) -> const Surface& {
        if (!tile.water)
            tile.water.emplace(Surface::Of(tile.shape.Water()));
        tile.water->parts.AddShown(view, terrain->Position(), waterRuns.Shown());
        return *tile.water;
    };
    DrawParts(waterRuns, Visible(view, viewDistance), add, [&](float) -> const ShaderProgram& { return water; });
}

TerrainPass::Surface TerrainPass::Surface::Of(LandTile::Surface parts)
{
    // Braces evaluate from left to right, so the mesh takes the vertices before the rest of the
    // parts is moved. It gets no indices of its own, as those come from the runs.
    return {GpuMesh({3, 3, 1}, std::exchange(parts.vertices, {}), {}), std::move(parts)};
}

void TerrainPass::DrawParts(IndexRuns& runs, const std::vector<std::pair<float, Tile*>>& visible,
                            const std::function<const Surface&(float distance, Tile& tile)>& add,
                            const std::function<const ShaderProgram&(float distance)>& programAt)
{
    // Each tile ends exactly one run, so a run's number is also its tile's place in `visible`. The
    // drawing below relies on this to find the distance, and from it the program.
    for (const auto& [distance, tile] : visible)
        runs.EndRun(add(distance, *tile).mesh);
    runs.Draw([&](std::size_t run) { Use(programAt(visible[run].first)); });
}

std::vector<std::pair<float, TerrainPass::Tile*>> TerrainPass::Visible(const Viewpoint& view, float viewDistance)
{
    std::vector<std::pair<float, Tile*>> visible;
    for (Tile& tile : tiles) {
        const Vec3 low = terrain->Position() + tile.shape.low, high = terrain->Position() + tile.shape.high;
        // Measured to the nearest point of the tile's box, so it is 0 when the eye is inside. With
        // the eye at x 10 and a box from 30 to 60, x adds 20. The map takes tiles at any distance.
        const float distance = Distance(view.eye, glm::clamp(view.eye, low, high));
        if ((view.isMap || distance < viewDistance) && view.SeesBox(low, high))
            visible.emplace_back(distance, &tile);
    }
    std::ranges::sort(visible);
    return visible;
}

void TerrainPass::Use(const ShaderProgram& program) const
{
    program.Use();
    program.Set("originAndSize", {terrain->Position(), terrain->Land().Size()});
}
