/*
 * Colours and lights the vertices of a surface as a part's description asks. Paint::Apply first
 * sees that `along` has a value for each vertex, then fills in the base colours, lays the patches
 * over them in their listed order, and ends with the overall glow and mottling. A Patch merges all
 * its limits into one signed distance, negative inside, and either blends across its edge or lets
 * Cutter split the triangles there. Cutting adds vertices, so the vertices and `along` have to
 * grow together.
 */
#include "engine/graphics/shapes/paint.h"

#include "engine/graphics/noise.h"
#include "engine/graphics/shapes/reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// One past the axes 0 to 2, so that a single number can hold either.
constexpr int outwards = 3;
constexpr float far = 1e9f;

/// Cuts the triangles that a patch's edge crosses, so that the edge is crisp however coarse the mesh is.
class Cutter {
public:
    Cutter(Surface& surface, const Patch& patch)
        : mesh(surface.mesh)
        , along(surface.along)
    {
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
            inside.push_back(patch.DistanceTo(mesh.vertices[i], along[i]) < 0);
        // The triangles are taken out and put back whole or cut. Vertices are only appended, so
        // the old indices stay valid.
        const std::vector<std::uint32_t> whole = std::exchange(mesh.indices, {});
        for (std::size_t i = 0; i < whole.size(); i += 3)
            Cut({whole[i], whole[i + 1], whole[i + 2]}, patch);
    }

    // One entry for each vertex, the added ones included. Patch::Apply tints by it.
    std::vector<bool> inside;

private:
    void Cut(std::array<std::uint32_t, 3> corners, const Patch& patch)
    {
        // The names stand for places in the array, so rotating it changes which vertex is `lone`.
        auto& [lone, b, c] = corners;
        if (inside[lone] == inside[b] && inside[b] == inside[c])
            return mesh.AddTriangle(lone, b, c);
        // Ends with the odd vertex in `lone` and the two that agree in `b` and `c`. Rotating,
        // unlike swapping, keeps the winding.
        while (inside[b] != inside[c])
            std::rotate(corners.begin(), corners.begin() + 1, corners.end());
        const std::uint32_t ab = Crossing(lone, b, patch), ac = Crossing(lone, c, patch);
        // If `lone` is inside, it takes the inner copy at + 1 and the other two corners the outer
        // copy at + 0. Both copies lie in one place but are tinted apart, which makes the edge
        // crisp.
        const std::uint32_t own = inside[lone], other = 1 - own;
        mesh.AddTriangle(lone, ab + own, ac + own);
        mesh.AddTriangle(ab + other, b, c);
        mesh.AddTriangle(ab + other, c, ac + other);
    }

    /// The first of two vertices where the patch's edge crosses from `a` to `b`: one outside it, then one inside.
    std::uint32_t Crossing(std::uint32_t a, std::uint32_t b, const Patch& patch)
    {
        // With the outer end always first, both triangles that share an edge look up the same key
        // and get the same vertices, so no gap opens between them.
        if (inside[a])
            std::swap(a, b);
        const auto [entry, isNew] = crossings.try_emplace({a, b}, mesh.vertices.size());
        if (!isNew)
            return entry->second;
        float t = 0.5f;
        // Halves the range five times, down to a step of 1/64, moving back towards the outer end
        // whenever the point is inside.
        for (float step = 0.25f; step > 0.01f; step /= 2)
            t += patch.DistanceTo(Between(a, b, t), Lerp(along[a], along[b], t)) < 0 ? -step : step;
        Vertex vertex = Between(a, b, t);
        // Joint numbers cannot be interpolated like a position, so the two ends are mixed by
        // weight instead.
        JointMix joints;
        joints.Add(mesh.vertices[a], 1 - t);
        joints.Add(mesh.vertices[b], t);
        joints.ApplyTo(vertex);
        mesh.vertices.insert(mesh.vertices.end(), 2, vertex);
        along.insert(along.end(), 2, Lerp(along[a], along[b], t));
        // Keeps to the order that Cut counts on, outside first and then inside.
        inside.insert(inside.end(), {false, true});
        return entry->second;
    }

    Vertex Between(std::uint32_t a, std::uint32_t b, float t) const
    {
        const Vertex &from = mesh.vertices[a], &to = mesh.vertices[b];
        return {Lerp(from.position, to.position, t), Normalized(Lerp(from.normal, to.normal, t)),
                Lerp(from.color, to.color, t), Lerp(from.glow, to.glow, t)};
    }

    Mesh& mesh;
    std::vector<float>& along;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> crossings;
};

/// How far each vertex lies along a direction, from 0 to 1.
std::vector<float> Measure(const Mesh& mesh, int direction)
{
    std::vector<float> along;
    for (const Vertex& vertex : mesh.vertices)
        along.push_back(direction == outwards ? std::hypot(vertex.position.x, vertex.position.z)
                                              : vertex.position[direction]);
    // The lowest and highest of an empty range do not exist, so this has to come first.
    if (along.empty())
        return along;
    const auto [low, high] = std::ranges::minmax(along);
    for (float& value : along)
        value = (value - low) / std::max(high - low, 1e-6f);
    return along;
}

} // namespace

Swatch::Swatch(const Node& node, const Palette& palette)
{
    const std::string& text = node.Text();
    const std::size_t star = text.find('*');
    const char* end = text.data() + text.size();
    if (star != std::string::npos && std::from_chars(text.data() + star + 1, end, brightness).ptr != end)
        node.Fail("expected a brightness after the star in '" + text + "'");
    // Without a star this takes the whole text. A palette name is tried before hex digits, so it
    // wins where both would fit.
    std::string word = text.substr(0, star);
    if (palette.contains(word)) {
        name = word;
        return;
    }
    // The test counts as 1 or 0 characters to erase. For '#ff8000*0.5' six digits are left, which
    // give about (1, 0.5, 0), and In later halves them.
    word.erase(0, word.starts_with('#'));
    unsigned rgb = 0;
    if (word.size() != 6 || std::from_chars(word.data(), word.data() + 6, rgb, 16).ptr != word.data() + 6)
        node.Fail("unknown colour '" + text + "'");
    literal = {float(rgb >> 16) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255};
}

Color Swatch::In(const Palette& palette) const
{
    // The name is looked up only now, so one description can be painted from different palettes.
    const Vec3 rgb = (name.empty() ? literal : palette.at(name)).Rgb() * brightness;
    return {rgb.r, rgb.g, rgb.b};
}

// Heights limit y, and `before` and `behind` limit z. A limit that is not given lies so far out
// that it has no effect. The spread is kept as a cosine, ready to compare with a dot product.
Patch::Patch(const Node& node, const Palette& palette)
    : color(node["color"], palette)
    , when(node.Find("when") ? node["when"].Text() : "")
    , soft(NumberOr(node, "soft", 0))
    , amount(NumberOr(node, "amount", 1))
    , glow(NumberOr(node, "glow", 0))
    , solid(node)
    , low(-far, NumberOr(node, "above", -far), NumberOr(node, "before", -far))
    , high(far, NumberOr(node, "below", far), NumberOr(node, "behind", far))
    , facing(Normalized(TripleOr(node, "facing", Vec3(0))))
    , spread(std::cos(glm::radians(NumberOr(node, "spread", 55))))
    , stripes(NumberOr(node, "stripes", 0))
    , blotches(NumberOr(node, "blotches", 0))
    , cover(NumberOr(node, "cover", 0.5f))
    , offset(NumberOr(node, "offset", 0))
    , seed(CountOr(node, "seed", 1))
{
    node.AllowKeys({"color",  "when",   "soft",    "amount", "glow",   "ball",     "box",   "tube",   "bevel",
                    "radius", "curved", "at",      "turn",   "mirror", "above",    "below", "before", "behind",
                    "facing", "spread", "stripes", "along",  "offset", "blotches", "cover", "rough",  "seed"});
    if (const Node* axis = node.Find("along"))
        stripeAxis = axis->Text() == "length" ? std::nullopt : std::optional(ReadAxis(*axis));
    if (const Node* edge = node.Find("rough"))
        rough = ReadSize(*edge, 2);
}

float Patch::DistanceTo(const Vertex& vertex, float along) const
{
    const Vec3 point = vertex.position, beyond = glm::max(low - point, point - high);
    // The largest of the distances wins, so a point is inside only if it meets every limit that is
    // set.
    float distance = std::max(beyond.y, beyond.z);
    if (solid)
        distance = std::max(distance, solid.DistanceTo(point));
    if (facing != Vec3(0))
        distance = std::max(distance, spread - glm::dot(vertex.normal, facing));
    if (blotches > 0)
        distance = std::max(distance, (SpaceNoise(point / blotches, seed) + (0.5f - cover) * 1.3f) * blotches);
    if (stripes > 0) {
        const float place = ((stripeAxis ? point[*stripeAxis] : along) - offset) / stripes;
        // With stripes of 2, a cover of 0.5 and no offset, 2.3 lies 0.15 from the nearest middle
        // and gives (0.15 - 0.25) * 2 = -0.2, inside. At 3 it is (0.5 - 0.25) * 2 = 0.5, outside.
        distance = std::max(distance, (std::abs(place - std::round(place)) - cover / 2) * stripes);
    }
    // Added last, so it wobbles the edge whichever limit drew it. The next seed keeps it from
    // following the blotches.
    return rough[0] > 0 ? distance + rough[0] * SpaceNoise(point / rough[1], seed + 1) : distance;
}

void Patch::Apply(Surface& surface, const Workshop& workshop) const
{
    if (!when.empty() && !workshop.material.contains(when))
        return;
    const Vec3 paint = color.In(workshop.palette).Rgb();
    std::vector<Vertex>& vertices = surface.mesh.vertices;
    if (soft <= 0 && workshop.detail < Model::detailCount - 1) {
        // This may add vertices, so the loop must read their number afterwards.
        const Cutter cutter(surface, *this);
        for (std::size_t i = 0; i < vertices.size(); ++i)
            Tint(vertices[i], paint, cutter.inside[i]);
        return;
    }
    // With a softness of 0.2 the share falls from 1 at -0.1 through 0.5 on the edge to 0 at 0.1.
    // The floor keeps the two ends of the step apart when the softness is 0.
    const float edge = std::max(soft / 2, 1e-6f);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        Tint(vertices[i], paint, 1 - glm::smoothstep(-edge, edge, DistanceTo(vertices[i], surface.along[i])));
}

void Patch::Tint(Vertex& vertex, Vec3 paint, float share) const
{
    vertex.color = Lerp(vertex.color, paint, share * amount);
    // The brighter glow stays, so a later patch can cover a colour but not dim its light.
    vertex.glow = std::max(vertex.glow, glow * share);
}

Paint::Paint(const Node& part, const Palette& palette)
    : glow(NumberOr(part, "glow", 0))
    , seed(CountOr(part, "seed", 1))
{
    for (const Node* color : OneOrMany(part, "color"))
        colors.emplace_back(*color, palette);
    if (const Node* along = part.Find("along"))
        direction = along->Text() == "out" ? outwards : ReadAxis(*along);
    for (const Node* patch : OneOrMany(part, "paint"))
        patches.emplace_back(*patch, palette);
    if (const Node* specks = part.Find("mottle"))
        mottle = ReadSize(*specks, 2);
}

void Paint::Apply(Surface& surface, const Workshop& workshop) const
{
    // Values that came with the surface are kept unless the part names a direction. Without
    // either, height is used.
    if (direction || surface.along.empty())
        surface.along = Measure(surface.mesh, direction.value_or(1));
    if (!colors.empty())
        Fill(surface, workshop.palette);
    for (const Patch& patch : patches)
        patch.Apply(surface, workshop);
    // Comes after the patches, so glow and mottling reach them too.
    for (Vertex& vertex : surface.mesh.vertices) {
        vertex.glow = std::max(vertex.glow, glow);
        if (mottle[0] > 0)
            vertex.color *= std::max(0.f, 1 + mottle[0] * SpaceNoise(vertex.position / mottle[1], seed + 7));
    }
}

void Paint::Fill(Surface& surface, const Palette& palette) const
{
    std::vector<Vec3> stops;
    for (const Swatch& color : colors)
        stops.push_back(color.In(palette).Rgb());
    // Doubling the last stop lets `stop + 1` be read at the very end. With three colours, 0.75
    // gives place 1.5, halfway from the second to the third, and 1 gives place 2, which blends the
    // third with its copy.
    stops.push_back(stops.back());
    for (std::size_t i = 0; i < surface.along.size(); ++i) {
        const float place = surface.along[i] * float(colors.size() - 1);
        const auto stop = static_cast<std::size_t>(place);
        // Vertices that already have a colour keep it.
        if (Vertex& vertex = surface.mesh.vertices[i]; !IsPainted(vertex))
            vertex.color = Lerp(stops[stop], stops[stop + 1], place - float(stop));
    }
}
