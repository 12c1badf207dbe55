/*
 * Turns static models into a grid of shade over a rectangle of ground, one byte a texel in three
 * layers: low shade, tall shade and contact. The constructor gathers the casters and hashes them
 * with the surface into a key, then either takes the layers from the bake or works them out. That
 * work draws the models' triangles in bands of rows on several cores, opens flecks in the tall
 * layer if asked, and blurs. The queries afterwards read the finished layers and change nothing.
 */
#include "engine/graphics/drawing/shade_map.h"

#include "engine/graphics/model_renderer.h"
#include "engine/graphics/noise.h"
#include "engine/scene/baked.h"
#include "engine/scene/scenes.h"
#include "engine/system/parallel.h"

#include <algorithm>
#include <cmath>

namespace {

// Holds up to about 425 units a side; a larger surface gets wider texels instead of more of them.
constexpr float texelsPerUnit = 4;
constexpr float mostTexels = 1700;
constexpr int rowsPerBand = 256;
/// Heights above the surface: a rug throws no shade, and only what is close above it darkens the ground.
constexpr float flatBelow = 0.25f;
constexpr float contactBelow = 1.5f;
// Compared with a triangle's lowest corner, so a triangle that reaches from 8 to 20 still counts
// as low.
constexpr float tallAbove = 9;
// The version goes into the key. Raise it when the work changes in a way that the key's other
// parts do not show, such as a new blur distance.
constexpr Baked::Kind bakedShade{".shade", 1};
/// The ground's heights count towards the key at this many points a side.
constexpr int heightSamples = 64;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Averages each column over `reach` rows either way, and swaps rows and columns, so that twice does both directions.
std::vector<std::uint8_t> BlurAndTurn(const std::vector<std::uint8_t>& from, int width, int height, int reach)
{
    constexpr int strip = 64; // Columns done together, for the cache's sake.
    // The reciprocal in 16-bit fixed point, rounded up so that full shade survives the shift: with
    // a reach of 1, 765 * 21846 >> 16 is 255, where 21845 would give 254.
    const int share = 65536 / (2 * reach + 1) + 1;
    std::vector<std::uint8_t> turned(from.size());
    // A strip of columns becomes a run of whole rows in `turned`, so the tasks never write to the
    // same place.
    OnAllCores((width + strip - 1) / strip, [&](int index) {
        const int left = index * strip;
        const int columns = std::min(strip, width - left);
        // Rows beyond the edge repeat the edge row, which keeps the border from fading.
        const auto row = [&](int y) { return &from[Clamp(y, 0, height - 1) * width + left]; };
        int sums[strip] = {};
        // Fills the window as it would stand one row above the first, since the loop below begins
        // by moving it down a row.
        for (int y = -reach - 1; y < reach; ++y)
            std::transform(sums, sums + columns, row(y), sums, std::plus());
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* entering = row(y + reach);
            const std::uint8_t* leaving = row(y - reach - 1);
            std::uint8_t* out = &turned[left * height + y];
            for (int x = 0; x < columns; ++x) {
                // A running sum costs the same however far the blur reaches.
                sums[x] += entering[x] - leaving[x];
                out[x * height] = static_cast<std::uint8_t>(sums[x] * share >> 16);
            }
        }
    });
    return turned;
}

} // namespace

struct ShadeMap::Caster {
    const Model* model;
    std::string modelName;
    int detail;
    Mat4 matrix;
    /// The rows that its shade may fall on.
    float firstRow, lastRow;
};

// The members are set in the order of their declaration: the sizes need `surface`, and the layers
// need the sizes. A side of 100 units gives 400 | 1 = 401 texels, and one of 1000 is held to 1699.
ShadeMap::ShadeMap(Surface shaded, const std::string& bakedAs)
    : surface(std::move(shaded))
    // An odd size keeps the blur's columns from all landing on the same cache lines.
    , width(static_cast<int>(Clamp(surface.size.x * texelsPerUnit, 1.0f, mostTexels - 2)) | 1)
    , height(static_cast<int>(Clamp(surface.size.y * texelsPerUnit, 1.0f, mostTexels - 2)) | 1)
    , texelSize(surface.size / Vec2(width, height))
    , low(static_cast<std::size_t>(width) * height)
    , tall(low)
    , contact(low)
{
    // Gathered even when the bake will serve, because the key depends on them.
    const std::vector<Caster> casters = Casters();
    key = KeyOf(casters);
    Baked::ReadOrWork(
        bakedAs.empty() ? "" : bakedShade.Name(bakedAs), key, [&](std::string_view bytes) { return Unpack(bytes); },
        [&] { Work(casters); }, [&] { return Packed(); });
}

std::uint64_t ShadeMap::KeyOf(const std::vector<Caster>& casters) const
{
    using Baked::Mix;
    std::uint64_t hash = Mix(Mix(Mix(bakedShade.version, width), height), surface.corner);
    hash = Mix(Mix(Mix(Mix(hash, surface.size), surface.towardsLight), surface.ceiling), int(surface.isDappled));
    for (int y = 0; y < heightSamples; ++y) {
        // Dividing by 63 puts the first and last samples right on the rectangle's edges.
        for (int x = 0; x < heightSamples; ++x)
            hash = Mix(hash, surface.heightAt(surface.corner + surface.size * Vec2(x, y) / float(heightSamples - 1)));
    }
    for (const Caster& caster : casters) {
        hash = Mix(hash, caster.modelName.data(), caster.modelName.size());
        hash = Mix(Mix(hash, caster.detail), caster.matrix);
    }
    return hash;
}

std::string ShadeMap::Packed() const
{
    std::string bytes;
    for (const Layer* layer : {&low, &tall, &contact})
        Baked::Append(bytes, *layer);
    return bytes;
}

bool ShadeMap::Unpack(std::string_view bytes)
{
    // Checked before anything is taken, so bytes of another size leave the layers as they were.
    if (bytes.size() != 3 * low.size())
        return false;
    // The order must stay that of `Packed`.
    for (Layer* layer : {&low, &tall, &contact})
        Baked::Take(bytes, std::span(*layer));
    return true;
}

void ShadeMap::Work(const std::vector<Caster>& casters)
{
    OnAllCores((height + rowsPerBand - 1) / rowsPerBand, [&](int index) {
        // A height of 401 gives two bands, 0 to 256 and 256 to 401. No two share a row, so the
        // layers need no lock.
        const Band band{index * rowsPerBand, std::min((index + 1) * rowsPerBand, height)};
        for (const Caster& caster : casters) {
            if (caster.lastRow >= band.first && caster.firstRow <= band.end)
                Cast(caster, band);
        }
    });
    // Flecks come before the blur, which then softens their edges too.
    if (surface.isDappled)
        Dapple();
    Blur(low, 0.3f);
    Blur(tall, 0.7f);
    Blur(contact, 0.7f);
    // A second pass turns the flat box average into a smoother falloff.
    Blur(contact, 0.7f);
}

// Tall things keep off at most 0.85 of the light, and low ones take their share of what is left:
// full tall shade with low shade of 51 gives 0.85 + 0.15 * 0.2 = 0.88.
float ShadeMap::ShadowAt(int x, int y) const
{
    const float underTall = tall[y * width + x] / 255.0f * 0.85f;
    return underTall + (1 - underTall) * low[y * width + x] / 255.0f;
}

// Samples off the map count as sunlit. With two of the five in full shade the result is 1 - 510 /
// 1275 = 0.6.
float ShadeMap::SunlightAt(Vec2 place) const
{
    float shadow = 0;
    // A spread of samples, so that a runner does not flicker from one fleck of sun to the next.
    for (const Vec2& offset : {Vec2(0), Vec2(1, 0.4f), Vec2(-0.4f, 1), Vec2(-1, -0.4f), Vec2(0.4f, -1)}) {
        // Rounding down, not towards zero, keeps a place just outside the near edge at -1 and so
        // off the map.
        const glm::ivec2 texel = glm::floor((place + offset - surface.corner) / texelSize);
        if (texel.x >= 0 && texel.y >= 0 && texel.x < width && texel.y < height)
            shadow += tall[texel.y * width + texel.x];
    }
    return 1 - shadow / (5 * 255);
}

std::vector<ShadeMap::Caster> ShadeMap::Casters() const
{
    std::vector<Caster> casters;
    for (const Ref<ModelRenderer>& renderer : Scenes::FindComponents<ModelRenderer>(Inactive::Include)) {
        if (!renderer->Object().IsStatic() || !renderer->CastsShadow() || !renderer->GetModel()
            || renderer->WornMaterial().halo)
            continue;
        const auto& [matrix, center, radius] = renderer->Placed();
        const Vec2 middle = surface.corner + surface.size / 2.0f;
        // How far the centre lies beyond the rectangle's sides, negative within them.
        const Vec2 gap = glm::abs(Vec2(center.x, center.z) - middle) - surface.size / 2.0f;
        const float above = center.y - surface.heightAt({center.x, center.z});
        if (std::max({gap.x, gap.y, -above, above - surface.ceiling}) > radius)
            continue;
        // Twice the radius, since the ground may fall away under it.
        const float reach = radius / texelSize.y + std::abs(Slant().y) * (above + 2 * radius);
        // The map's rows run along the world's z.
        const float row = (center.z - surface.corner.y) / texelSize.y;
        // Big models are drawn from a finer mesh than small ones, whose missing parts would hardly
        // show.
        casters.push_back({renderer->GetModel().Get(), renderer->GetModel().Name(), radius > 6 ? 1 : 2, matrix,
                           row - reach, row + reach});
    }
    return casters;
}

// The light must stand above the horizon, as its height is divided by. For a light towards (1, 1,
// 0) and texels of 0.25 this is 4 texels along x. It points towards the light, so `Cast` subtracts
// it.
Vec2 ShadeMap::Slant() const
{
    return Vec2(surface.towardsLight.x, surface.towardsLight.z) / surface.towardsLight.y / texelSize;
}

// Draws the part of one model's shade that falls within the band. Vertices are placed anew for
// each band that the model touches.
void ShadeMap::Cast(const Caster& caster, Band band)
{
    const Mesh& mesh = caster.model->MeshAt(caster.detail);
    // Each vertex as a texel of the map, with its height above the surface.
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 world = caster.matrix * Vec4(vertex.position, 1);
        const Vec2 place(world.x, world.z);
        points.emplace_back((place - surface.corner) / texelSize, world.y - surface.heightAt(place));
    }

    const Vec2 slant = Slant();
    // A corner below the surface is treated as lying on it, and one above the ceiling slides no
    // further than the ceiling's height would take it.
    const auto thrown = [&](Vec3 point) { return Vec2(point) - slant * Clamp(point.z, 0.0f, surface.ceiling); };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = points[mesh.indices[i]], b = points[mesh.indices[i + 1]], c = points[mesh.indices[i + 2]];
        const auto [lowest, highest] = std::minmax({a.z, b.z, c.z});
        if (highest < flatBelow || lowest > surface.ceiling)
            continue;
        Fill(lowest > tallAbove ? tall : low, band, thrown(a), thrown(b), thrown(c));
        // Contact is drawn straight down, without the slant, so it does not depend on the light.
        if (lowest < contactBelow)
            Fill(contact, band, a, b, c);
    }
}

// Fills the texels whose centres lie inside the triangle, whichever way it winds. It sets 255 and
// does not add, so overlaps and the order of drawing make no difference.
void ShadeMap::Fill(Layer& layer, Band band, Vec2 a, Vec2 b, Vec2 c) const
{
    if (Cross(b - a, c - a) == 0)
        return;
    // Rows count by their centres: a triangle from y 2.3 to 5.2 covers rows 2 to 4, whose centres
    // are 2.5 to 4.5.
    const int top = std::max(band.first, static_cast<int>(std::ceil(std::min({a.y, b.y, c.y}) - 0.5f)));
    const int bottom = std::min(band.end - 1, static_cast<int>(std::floor(std::max({a.y, b.y, c.y}) - 0.5f)));
    for (int row = top; row <= bottom; ++row) {
        const float y = row + 0.5f;
        // Begins as an empty span, so a row that no edge crosses fills nothing.
        float left = width, right = 0;
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            // An edge with both ends on one side does not cross this row. This also skips level
            // edges, which would divide by zero below.
            if ((from.y < y) == (to.y < y))
                continue;
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // Columns go by their centres as well: a span from 3.2 to 6.4 fills columns 3 to 5.
        const int first = std::max(0, static_cast<int>(left + 0.5f));
        const int end = std::min(width, static_cast<int>(right + 0.5f));
        if (first < end)
            std::fill_n(&layer[row * width + first], end - first, 255);
    }
}

void ShadeMap::Dapple()
{
    OnAllCores(height, [this](int y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t& shadow = tall[y * width + x];
            // The noise is looked up by place in the world, so the flecks keep their size whatever
            // the map's resolution.
            if (shadow > 0 && LayeredNoise(PlaceOf(x, y) / 4.5f) > 0.2f)
                shadow = 0;
        }
    });
}

// The distance is in units and becomes at least one texel: 0.7 over texels of 0.25 reaches 2, a
// box of five. The second turn swaps width and height back.
void ShadeMap::Blur(Layer& layer, float distance) const
{
    const int reach = std::max(1, static_cast<int>(distance / texelSize.x));
    layer = BlurAndTurn(BlurAndTurn(layer, width, height, reach), height, width, reach);
}
