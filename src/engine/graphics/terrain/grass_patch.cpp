/*
 * Grows the grass of one square of land and picks the part of it to draw for a view. The
 * constructor tries random places in turn and gives each try a rising rank; Sow turns some of them
 * into tufts of blades, now and then with a blossom. SortIntoCells then regroups the indices by
 * cell, keeping the order of rank, while the vertices stay where they are. AddShown relies on that
 * order to cut each cell's list short by distance before it tests single tufts.
 */
#include "engine/graphics/terrain/grass_patch.h"

#include "engine/graphics/noise.h"
#include "engine/graphics/terrain/ground_picture.h"
#include "engine/graphics/terrain/landscape.h"
#include "engine/graphics/viewpoint.h"

#include <algorithm>

namespace {

/// Tufts to the square unit where the density and the paint's grass are both 1.
constexpr float thickestGrowth = 10;
constexpr int bladesPerTuft = 4;
/// Above the strongest gust of the wind that the shaders blow.
constexpr float strongestWind = 1.05f;

// The land must have at least one paint. Where shares are equal, the earlier paint wins.
const GroundPaint& StrongestPaint(const Landscape& land, Vec2 place)
{
    std::size_t strongest = 0;
    for (std::size_t paint = 1; paint < land.Paints().size(); ++paint) {
        if (land.ShareAt(paint, place) > land.ShareAt(strongest, place))
            strongest = paint;
    }
    return land.Paints()[strongest].look;
}

} // namespace

// The seed comes from the square alone, so what grows there does not hang on which squares were
// made before it.
GrassPatch::GrassPatch(const Landscape& land, const GroundPicture& ground, glm::ivec2 square, float density)
    : chance(static_cast<std::uint64_t>(square.x) * 7919 + square.y)
{
    // At a density of 1 this is 12 * 12 * 10 = 1440 tries, of which those that fall on water, off
    // the land or on poor ground grow nothing.
    const int tries = static_cast<int>(side * side * thickestGrowth * density);
    std::vector<std::size_t> tuftEnds;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // The braces fix the order of the two draws, which the arguments of a plain call would
        // leave open.
        const Vec2 place = (Vec2(square) + Vec2{chance.Value(), chance.Value()}) * side;
        if (place.x < land.Size() && place.y < land.Size() && land.WaterDepthAt(place) < -0.1f)
            Sow(land, ground, place, static_cast<float>(attempt) / tries);
        // A try that grew nothing adds no end, so no tuft in the list is empty and the first index
        // of each can be read.
        if (indices.size() > (tuftEnds.empty() ? 0 : tuftEnds.back()))
            tuftEnds.push_back(indices.size());
    }
    SortIntoCells(square, tuftEnds);
}

float GrassPatch::ShareStandingAt(float distance)
{
    // Halfway between the two distances, at 38, nearness is 0.5 and a quarter of the tufts stand.
    const float nearness = Clamp01((grassWithin - distance) / (grassWithin - thickWithin));
    return nearness * nearness;
}

bool GrassPatch::Stands(float rank, float distance)
{
    // The shader works this out in its own way, which may differ in the last bit: what is left out would be
    // thousandths of its size.
    constexpr float allowance = 1e-3f;
    const float nearness = Clamp01((grassWithin - distance) / (grassWithin - thickWithin));
    // At a distance of 38 the square is 0.25, so tufts stand up to a rank of about 0.24. The
    // allowance errs towards keeping a tuft at both limits.
    return nearness * nearness > (rank + rankLead) * (1 - allowance) && distance > ducksWithin - allowance;
}

void GrassPatch::AddShown(const Viewpoint& view, Vec3 origin, std::vector<std::uint32_t>& shown) const
{
    for (const Cell& cell : cells) {
        // No root in the cell is nearer than this point of the box, so the share found from it is
        // never too small for a tuft of the cell.
        const Vec3 nearest = glm::clamp(view.eye, origin + cell.roots.min, origin + cell.roots.max);
        const float share = ShareStandingAt(Distance(view.eye, nearest));
        // The search needs the tufts in rising order of rank. It may let through a few too many,
        // as it leaves out the lead that Stands adds to the rank.
        const auto standing = static_cast<std::size_t>(
            std::ranges::lower_bound(cell.tufts, share, {}, &Cell::Tuft::rank) - cell.tufts.begin());
        if (standing == 0 || !view.SeesBox(origin + cell.reach.min, origin + cell.reach.max))
            continue;
        // Of those, the tufts further off than the nearest may have sunk away already, those right by the eye have
        // ducked, and those by the cell's edge may be out of sight. The others lie in runs.
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(cell.firstIndex);
        // Both count from the cell's first index. With three tufts of 24 indices and the second
        // hidden, 0 to 24 is added at the second tuft, the run starts again at 48, and 48 to 72 is
        // added after the loop. Two hidden tufts in a row add an empty run.
        std::uint32_t runStart = 0, start = 0;
        for (std::size_t index = 0; index < standing; ++index) {
            const Cell::Tuft& tuft = cell.tufts[index];
            const Vec3 root = origin + tuft.root;
            if (!Stands(tuft.rank, Distance(view.eye, root)) || !view.Sees(root, tuft.reach)) {
                shown.insert(shown.end(), first + runStart, first + start);
                runStart = tuft.indicesUpTo;
            }
            start = tuft.indicesUpTo;
        }
        shown.insert(shown.end(), first + runStart, first + start);
    }
}

void GrassPatch::Sow(const Landscape& land, const GroundPicture& ground, Vec2 place, float rank)
{
    const GroundPaint& paint = StrongestPaint(land, place);
    // Grass grows in drifts, with short turf between them where small things can be seen.
    const float lushness = Ramp(-0.3f, 0.4f, PlaneNoise(place / 4.5f, 11));
    // With a paint's grass at 0.5, the chance of a tuft runs from 0.15 on short turf to 0.5 in a
    // drift.
    if (chance.Value() >= paint.grass * Lerp(0.3f, 1, lushness))
        return;

    const Vec3 light = ground.LightAt(place);
    const Vec3 soil = ground.ColorAt(place);
    // The root lies a little under the ground, so that the feet do not show above it. The height
    // comes to between 0.36 and 1.32 times that of the paint.
    const TuftLook tuft{{place.x, land.HeightAt(place) - 0.05f, place.y},
                        paint.grassHeight * Lerp(0.45f, 1.1f, lushness) * chance.Range(0.8f, 1.2f),
                        soil * Vec3(0.78f, 0.86f, 0.82f),
                        glm::mix(soil, paint.grassTips.Rgb() * light, chance.Range(0.55f, 1.0f)),
                        rank};
    const float yaw = chance.Range(0.0f, 360.0f);
    for (int blade = 0; blade < bladesPerTuft; ++blade)
        AddBlade(tuft, yaw + blade * 360.0f / bladesPerTuft);

    if (!paint.flowers.empty() && chance.Value() < paint.flowering) {
        // Neighbours tend to be of one kind.
        const float kind = (PlaneNoise(place / 9.0f, 12) + 1) * paint.flowers.size() + chance.Value() / 2;
        // Pulls the light towards white, so blossoms stand out in the shade: a light of 0.5
        // becomes 0.7.
        const Vec3 brightness = glm::mix(light, Vec3(1), 0.4f);
        AddBlossom(tuft, paint.flowers[static_cast<std::size_t>(kind) % paint.flowers.size()].Rgb() * brightness,
                   Vec3(1, 0.76f, 0.2f) * brightness);
    }
}

void GrassPatch::AddBlade(const TuftLook& tuft, float yaw)
{
    // The blades start 90 degrees apart, so a turn of up to 35 either way cannot make two of them
    // change places.
    const Quat facing = AngleAxis(yaw + chance.Range(-35.0f, 35.0f), worldUp);
    const float height = tuft.height * chance.Range(0.6f, 1.1f);
    const float lean = height * chance.Range(0.15f, 0.6f);
    const float halfWidth = 0.045f + 0.04f * height;
    const Vec3 middleColor = glm::mix(tuft.footColor, tuft.tipColor, 0.6f);
    // A kite with one side ahead of the other, so that it has some width from every direction.
    Add(tuft, facing * Vec3(0, 0, 0.06f), tuft.footColor);
    // Halfway up, the blade has gone only 0.3 of its lean, so it curves over towards the tip. The
    // slightly darker side keeps the two edges apart to the eye.
    Add(tuft, facing * Vec3(-halfWidth, height * 0.5f, 0.06f + lean * 0.3f - halfWidth / 2), middleColor * 0.94f);
    Add(tuft, facing * Vec3(halfWidth, height * 0.5f, 0.06f + lean * 0.3f + halfWidth / 2), middleColor);
    Add(tuft, facing * Vec3(0, height, 0.06f + lean), tuft.tipColor);
    // Both triangles run along their shared edge in the same direction and so are wound opposite
    // ways: drawing must not drop faces by their winding.
    Join(4, {0, 1, 2, 1, 2, 3});
}

// Builds a thin stem, five petals and a five-cornered heart, 42 indices in all. They carry the
// root and rank of the tuft and directly follow its blades, so they are sorted, culled and sunk as
// part of it.
void GrassPatch::AddBlossom(const TuftLook& tuft, Vec3 petals, Vec3 heart)
{
    constexpr int petalCount = 5;
    const Quat nod = Euler({chance.Range(20.0f, 50.0f), chance.Range(0.0f, 360.0f), 0});
    const Vec3 head = worldUp * (tuft.height * 0.8f + 0.2f) + nod * worldUp * 0.15f;
    const float size = chance.Range(0.16f, 0.24f);
    // Gives a point on the tilted flower: an angle around its axis, then a distance out and a lift
    // along it, both in units of its size.
    const auto onHead = [&](float angle, float distance, float lift) {
        return head + nod * (AngleAxis(angle, worldUp) * Vec3(0, lift, distance) * size);
    };

    Add(tuft, {-0.03f, 0, -0.02f}, tuft.footColor);
    Add(tuft, {0.03f, 0, 0.02f}, tuft.footColor);
    Add(tuft, head, tuft.footColor);
    Join(3, {0, 1, 2});
    for (int petal = 0; petal < petalCount; ++petal) {
        const float angle = petal * 360.0f / petalCount;
        Add(tuft, head, petals * 0.85f);
        // Petals are 72 degrees apart and 58 wide at these corners, which leaves a gap of 14
        // between neighbours.
        Add(tuft, onHead(angle - 29, 0.8f, 0.2f), petals);
        Add(tuft, onHead(angle + 29, 0.8f, 0.2f), petals);
        Add(tuft, onHead(angle, 1.08f, 0.25f), petals);
        Join(4, {0, 1, 2, 1, 2, 3});
    }
    // The lift of 0.16 holds the heart above the petals, which have risen less than that at the
    // same distance.
    for (int corner = 0; corner < petalCount; ++corner)
        Add(tuft, onHead(corner * 360.0f / petalCount, 0.33f, 0.16f), heart);
    Join(petalCount, {0, 1, 2, 0, 2, 3, 0, 3, 4});
}

void GrassPatch::Join(std::uint32_t count, std::initializer_list<std::uint32_t> corners)
{
    // Call this straight after adding the vertices: with 11 in the list and a count of 4, corner 0
    // is vertex 7.
    for (const std::uint32_t corner : corners)
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) - count + corner);
}

void GrassPatch::SortIntoCells(glm::ivec2 square, const std::vector<std::size_t>& tuftEnds)
{
    const auto cellOf = [&](Vec3 root) {
        // For square (2, 0), a root at x 33 and z 5 lies 0.75 and about 0.42 across, which gives
        // column 3, row 1 and cell 7. The clamp catches roots that rounding puts on or past the
        // far edge.
        const glm::ivec2 within = (Vec2(root.x, root.z) / side - Vec2(square)) * static_cast<float>(cellsAcross);
        const glm::ivec2 clamped = glm::clamp(within, 0, cellsAcross - 1);
        return static_cast<std::size_t>(clamped.y * cellsAcross + clamped.x);
    };
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> tuftsOf(cellsAcross * cellsAcross);
    std::size_t start = 0;
    // The ends are walked in the order of the tries, so each cell receives its tufts by rising
    // rank, as the search in AddShown needs.
    for (const std::size_t end : tuftEnds) {
        tuftsOf[cellOf(vertices[indices[start]].root)].emplace_back(start, end);
        start = end;
    }

    std::vector<std::uint32_t> sorted;
    sorted.reserve(indices.size());
    for (const auto& tufts : tuftsOf) {
        // Empty cells are left out, so a cell's place in the list does not tell where it lies.
        if (tufts.empty())
            continue;
        Cell& cell = cells.emplace_back();
        cell.firstIndex = sorted.size();
        const Vec3 someRoot = vertices[indices[tufts.front().first]].root;
        // The boxes start at a real root, since starting at zero would stretch them to the land's
        // corner.
        cell.roots = cell.reach = {someRoot, someRoot};
        for (const auto& [first, end] : tufts) {
            Cell::Tuft& tuft = cell.tufts.emplace_back();
            tuft.rank = vertices[indices[first]].rank;
            tuft.root = vertices[indices[first]].root;
            for (std::size_t index = first; index < end; ++index) {
                const Vertex& vertex = vertices[indices[index]];
                const float height = std::abs(vertex.reach.y);
                // A vertex 1 up can be pushed 0.11 * 1.05 + 0.5, or about 0.62, aside, and one 2
                // up about 1.46. The direction is open, so the room is given both ways along x and
                // z.
                const float lean = height * (swayPerHeight * strongestWind * height + trodden);
                const Vec3 room(lean, 0, lean);
                tuft.reach = std::max(tuft.reach, glm::length(vertex.reach) + lean);
                cell.roots = {glm::min(cell.roots.min, vertex.root), glm::max(cell.roots.max, vertex.root)};
                // A blade sinks towards its root, so the root bounds it too.
                cell.reach = {glm::min(cell.reach.min, glm::min(vertex.root, vertex.root + vertex.reach - room)),
                              glm::max(cell.reach.max, glm::max(vertex.root, vertex.root + vertex.reach + room))};
                sorted.push_back(indices[index]);
            }
            // Counted from the cell's start, because AddShown adds the cell's first index itself.
            tuft.indicesUpTo = static_cast<std::uint32_t>(sorted.size() - cell.firstIndex);
        }
    }
    // Only now may the old order go, as the loops above read the tufts through it.
    indices = std::move(sorted);
}
