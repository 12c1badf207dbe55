/*
 * Chooses repeatable random places for a scatter rule, relative to its parent. `Scatter` reads and
 * checks the rule, then mixes what the result depends on into a key under which the places are
 * baked. `ChoosePlaces` draws candidates and drops those that are too close to earlier ones, on
 * unsuitable ground or in a clearing. `Clearings` sorts circles into grid squares and serves both
 * for kept-out areas and for the spacing between places. Rules that stand on ground need the
 * current `Ground` to exist already.
 */
#include "engine/scene/scatter.h"

#include "engine/scene/baked.h"
#include "engine/scene/ground.h"
#include "engine/scene/process_state.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"

#include <algorithm>

namespace {

constexpr int triesPerPlace = 40;
// The version goes into each key, so it must rise when the choosing changes; the keys of earlier
// places would otherwise still match.
constexpr Baked::Kind bakedPlaces{".places", 1};

// The defaults let everything through: any height, any paint, no spacing and no tilt.
struct ScatterRule {
    int seed = 0;
    int count = 0;
    Vec2 center{0};
    float radius = 0;
    float innerRadius = 0;
    Vec2 size{0};
    float spacing = 0;
    float margin = 0;
    Vec2 scale{1};
    Vec2 yaw{0, 360};
    float tilt = 0;
    float align = 0;
    Vec2 height{-1e9f, 1e9f};
    std::vector<Node> on;
    std::vector<Node> avoid;
    bool onGround = true;
    FIELDS(seed, count, center, radius, innerRadius, size, spacing, margin, scale, yaw, tilt, align, height, on, avoid,
           onGround)

    Vec2 DrawSpot(RandomSource& random) const
    {
        const float u = random.Value();
        const float v = random.Value();
        // Without a radius the spot falls in a rectangle round the center, up to half of `size` to
        // each side.
        if (radius <= 0)
            return center + size * Vec2(u - 0.5f, v - 0.5f);
        // Drawn between the squares of the radii, so that spots are spread evenly by area. With
        // radii 0 and 10, u = 0.25 gives a distance of 5, and that inner circle does hold a
        // quarter of the area.
        const float distance = std::sqrt(Lerp(innerRadius * innerRadius, radius * radius, u));
        return center + distance * Vec2(std::cos(2 * pi * v), std::sin(2 * pi * v));
    }

    Quat DrawRotation(RandomSource& random) const
    {
        // Drawn in separate statements because the order of the draws decides which rotation a
        // seed gives.
        const float pitch = random.Range(-tilt, tilt);
        const float heading = random.Range(yaw.x, yaw.y);
        return Euler({pitch, heading, random.Range(-tilt, tilt)});
    }

    bool Suits(const Ground& ground, Vec2 spot) const
    {
        const auto isWithin = [](float value, Vec2 range) { return value >= range.x && value <= range.y; };
        const auto cover = [&](const Node& paint) { return ground.PaintAt(paint, spot.x, spot.y); };
        // An empty `on` accepts any paint; otherwise one of them must cover more than half.
        return (on.empty() || std::ranges::any_of(on, [&](const Node& paint) { return cover(paint) > 0.5f; }))
            && isWithin(ground.HeightAt(spot.x, spot.y), height)
            && std::ranges::none_of(avoid, [&](const Node& paint) { return IsNear(ground, paint, spot); });
    }

    /// Looks at the spot, and along a spiral round it as far out as the margin.
    bool IsNear(const Ground& ground, const Node& paint, Vec2 spot) const
    {
        constexpr float goldenAngle = 2.4f;
        // A margin of 2 gives 8 steps, and step 2 looks at 2 * sqrt(2 / 8) = 1 from the spot. A
        // margin of 0 looks only at the spot itself, where the `max` below prevents 0 / 0.
        const int looks = static_cast<int>(margin * 4);
        for (int look = 0; look <= looks; ++look) {
            const float distance = margin * std::sqrt(static_cast<float>(look) / std::max(looks, 1));
            const Vec2 place = spot + distance * Vec2(std::cos(look * goldenAngle), std::sin(look * goldenAngle));
            if (ground.PaintAt(paint, place.x, place.y) > 0.2f)
                return true;
        }
        return false;
    }
};

/// Calls `visit` with every square of the grid that a circle may touch, until it answers false.
template <class Visit>
bool AllSquares(Vec2 center, float radius, Visit visit)
{
    constexpr float squareSize = 16;
    // A circle at (20, 5) with radius 6 spans 14 to 26 and -1 to 11, so it touches squares 0 to 1
    // by -1 to 0. Rounding down, not toward zero, keeps negative coordinates in squares of their
    // own.
    const glm::ivec2 first = glm::floor((center - radius) / squareSize);
    const glm::ivec2 last = glm::floor((center + radius) / squareSize);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            // Should two distant squares share a number, their circles are merely checked
            // together; the distance still decides.
            if (!visit(z * 0x10000 + x))
                return false;
        }
    }
    return true;
}

const Ground& RequireGround(const Node& place)
{
    if (!Ground::Current())
        place.Fail("there is no ground to stand on: it must come earlier in the scene");
    return *Ground::Current();
}

} // namespace

void Clearings::Add(Vec2 center, float radius)
{
    // Each circle changes the fingerprint, and through it the key in `Scatter`, so places chosen
    // round other clearings are not taken for these.
    fingerprint = Baked::Mix(Baked::Mix(fingerprint, center), radius);
    // Stored in every square it touches, so that `IsClear` need only search the squares round its
    // spot.
    AllSquares(center, radius, [&](int square) {
        bySquare[square].push_back({center, radius});
        return true;
    });
}

bool Clearings::IsClear(Vec2 spot, float margin) const
{
    const auto isApart = [&](const Circle& circle) {
        return glm::distance(circle.center, spot) >= circle.radius + margin;
    };
    // A negative margin would leave no squares to visit and make every spot clear, so the search
    // covers at least the spot's own square.
    return AllSquares(spot, std::max(margin, 0.0f), [&](int square) {
        const auto circles = bySquare.find(square);
        return circles == bySquare.end() || std::ranges::all_of(circles->second, isApart);
    });
}

Ref<Ground>& Ground::Current()
{
    // The `ProcessWide` is a temporary, but what it leads to is static, so the reference lasts
    // until the process state is reset.
    return *ProcessWide<Ref<Ground>>();
}

Transform StoodOnGround(Transform world, float align, const Node& place)
{
    const Ground& ground = RequireGround(place);
    world.position.y = ground.HeightAt(world.position.x, world.position.z);
    if (align > 0) {
        const Vec3 normal = ground.NormalAt(world.position.x, world.position.z);
        // At 0 the object keeps its rotation, at 1 its up follows the slope fully. Multiplying
        // from the left tilts it after its own rotation, which keeps its heading.
        world.rotation = FromToRotation(worldUp, Lerp(worldUp, normal, align)) * world.rotation;
    }
    return world;
}

namespace {

/// The places that a rule chooses, worked out afresh.
std::vector<Transform> ChoosePlaces(const ScatterRule& rule, const Node& data, const Transform& parent,
                                    const Clearings& clearings)
{
    std::vector<Transform> places;
    // Read from the data and not from the rule, so that a missing seed fails instead of passing as
    // 0.
    RandomSource random(data["seed"].Int());
    Clearings taken;
    // The tries are bounded, so a crowded area ends with fewer places than `count`: 10 places get
    // at most 400 tries.
    for (int tries = rule.count * triesPerPlace; tries > 0 && std::ssize(places) < rule.count; --tries) {
        const Vec2 drawn = rule.DrawSpot(random);
        // All draws come before the tests, so a rejected try uses up as many numbers as an
        // accepted one. The braces fix their order: rotation, then scale.
        const Transform place{
            {drawn.x, 0, drawn.y}, rule.DrawRotation(random), Vec3(random.Range(rule.scale.x, rule.scale.y))};
        const Transform world = parent.Apply(place);
        const Vec2 spot(world.position.x, world.position.z);
        if (!taken.IsClear(spot, 0))
            continue;
        // Clearings and paint bind only rules that stand on ground.
        if (rule.onGround && !(rule.Suits(RequireGround(data), spot) && clearings.IsClear(spot, rule.margin)))
            continue;
        if (rule.spacing > 0)
            taken.Add(spot, rule.spacing);
        // Ground is met in world space, so the result is taken back into the parent's space, where
        // the other branch already is.
        places.push_back(rule.onGround ? parent.Unapply(StoodOnGround(world, rule.align, data)) : place);
    }
    if (places.empty())
        data.Fail("the scatter rule finds no place at all");
    return places;
}

} // namespace

std::vector<Transform> Scatter(const Node& data, const Transform& parent, const Clearings& clearings)
{
    const auto rule = Read<ScatterRule>(data);
    if (rule.count <= 0 || (rule.radius <= 0 && rule.size == Vec2(0)))
        data.Fail("a scatter rule needs a 'count', and a 'radius' or a 'size'");

    // The rule, where it stands and what it must keep out of; the rest is the data, which the bake knows.
    using Baked::Mix;
    const std::string rulePlace = data.Place();
    std::uint64_t key = Mix(Mix(bakedPlaces.version, rulePlace.data(), rulePlace.size()), clearings.Fingerprint());
    key = Mix(Mix(Mix(key, parent.position), parent.rotation), parent.scale);
    if (rule.onGround) {
        const Vec3 middle = parent.Apply(Vec3(rule.center.x, 0, rule.center.y));
        // The height under the rule's middle joins the key, so raising the ground there has the
        // places chosen anew.
        key = Mix(key, RequireGround(data).HeightAt(middle.x, middle.z));
    }
    return Baked::ListOr<Transform>(bakedPlaces.KeyedName(key), key,
                                    [&] { return ChoosePlaces(rule, data, parent, clearings); });
}
