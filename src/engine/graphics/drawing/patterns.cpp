/*
 * Paints pictures out of formulas and random numbers from a fixed seed. The brush strokes take
 * long, so they go through the bake, while ripples and particle shapes are worked out at each
 * call. Strokes and ripples repeat without a seam; the particle shapes lie side by side in one
 * strip.
 */
#include "engine/graphics/drawing/patterns.h"

#include "engine/graphics/particles.h"
#include "engine/scene/baked.h"
#include "engine/scene/random.h"

#include <cmath>

namespace {

// Has to be a power of two, because Dab wraps round the edges with a bit mask.
constexpr int strokesSize = 512;
// Neither name nor size changes when the painting does, so a change to the strokes needs a new
// version, or an old picture could be read back.
constexpr Baked::Kind bakedPictures{".picture", 1};

/// A picture from the build's bake, or painted and kept there. Painting the brush strokes holds up the start.
Bitmap BakedOr(const std::string& name, int width, int height, Bitmap (*paint)())
{
    Bitmap picture;
    Baked::ReadOrWork(
        bakedPictures.Name(name), bakedPictures.version,
        [&](std::string_view bytes) {
            // Bytes of the wrong length give no picture, and the false returned then reports that
            // the bake could not be used.
            std::optional<Bitmap> found = Bitmap::FromBytes(width, height, bytes);
            if (found)
                picture = std::move(*found);
            return found.has_value();
        },
        [&] { picture = paint(); }, [&] { return picture.Bytes(); });
    return picture;
}

/// Visits the pixels of a randomly placed oval, with how fully it covers each and how far along it they lie (-1 to 1).
template <class Visit>
void Dab(Bitmap& picture, RandomSource& chance, Vec2 radii, Visit visit)
{
    const glm::ivec2 center{chance.Range(0, strokesSize), chance.Range(0, strokesSize)};
    const float angle = chance.Range(0.0f, 2 * pi);
    const Vec2 axis(std::cos(angle), std::sin(angle));
    // The square searched is sized by radii.x alone, so that must be the longer radius.
    const int reach = static_cast<int>(radii.x) + 1;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2 inOval = Vec2(x * axis.x + y * axis.y, y * axis.x - x * axis.y) / radii;
            // Leaves a soft edge about one pixel wide across the short radius: with 5, cover is
            // full up to 0.8 of the way out and falls to 0 at the rim.
            const float cover = Clamp01((1 - glm::length(inOval)) * radii.y);
            // The mask wraps an oval that crosses an edge round to the other side, which lets the
            // picture repeat: -3 & 511 is 509.
            if (cover > 0)
                visit(picture.At((center.x + x) & (strokesSize - 1), (center.y + y) & (strokesSize - 1)), cover,
                      inOval.x);
        }
    }
}

void Blend(std::uint8_t& channel, float value, float cover)
{
    channel = static_cast<std::uint8_t>(Lerp(channel, 255 * Clamp01(value), cover));
}

// Full within 0.11 of the line between the two ends and nothing from 0.17 on. The ends must
// differ, or the division is by zero.
float Stroke(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 run = to - from;
    return Ramp(0.17f, 0.11f,
                glm::length(point - from - run * Clamp01(glm::dot(point - from, run) / glm::dot(run, run))));
}

/// How fully a shape covers a point of the square from -1 to 1.
float Coverage(ParticleShape shape, Vec2 p)
{
    const float radius = glm::length(p);
    switch (shape) {
    case ParticleShape::Puff: return Ramp(0.95f, 0.2f, radius);
    case ParticleShape::Dot: return Ramp(0.92f, 0.75f, radius);
    case ParticleShape::Sparkle:
        // The sum of the roots stays below 1 only near the axes, which gives four thin points:
        // (0.8, 0) comes to 0.89, but (0.4, 0.4) to 1.26. A glow of at most half cover lies round
        // the middle.
        return std::max(Ramp(1, 0.85f, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y))),
                        0.5f * Ramp(0.7f, 0, radius));
    case ParticleShape::Star: {
        // The angle to the nearest of five points, from 0 to a fifth of pi.
        const float toPoint = std::abs(std::remainder(std::atan2(p.x, p.y), 2 * pi / 5));
        // Measures along one fixed direction, so the edge is straight: it lies about 0.96 out at a
        // point and 0.45 in the notch between two.
        return Ramp(0.39f, 0.34f, radius * std::cos(toPoint - 1.15f));
    }
    case ParticleShape::Heart:
        return Ramp(0.7f, 0.63f, glm::length(Vec2(p.x * 0.8f, p.y + 0.2f - 0.6f * std::sqrt(std::abs(p.x) * 0.8f))));
    // Half the width is 0.425 in the middle and shrinks to nothing where y is about 0.92.
    case ParticleShape::Leaf: return Ramp(0.03f, -0.03f, std::abs(p.x) - 0.5f * (0.85f - p.y * p.y));
    case ParticleShape::Ring: return Ramp(0.12f, 0.04f, std::abs(radius - 0.8f));
    case ParticleShape::Snore:
        return std::max({Stroke(p, {-0.55f, 0.6f}, {0.55f, 0.6f}), Stroke(p, {0.55f, 0.6f}, {-0.55f, -0.6f}),
                         Stroke(p, {-0.55f, -0.6f}, {0.55f, -0.6f})});
    }
    return 0;
}

/// The brush strokes as Patterns::BrushStrokes describes them, painted afresh.
Bitmap PaintBrushStrokes()
{
    Bitmap picture(strokesSize, strokesSize);
    picture.pixels.assign(picture.pixels.size(), {128, 128, 128, 128});
    // The fixed seed gives the same picture each time, as long as the numbers are drawn in the
    // same order. The braces round the draws below keep that order; a function call's arguments
    // would not.
    RandomSource chance(1);
    for (int leaf = 0; leaf < 5000; ++leaf) {
        const Vec3 look{chance.Range(0.3f, 0.7f), chance.Value(), chance.Value()};
        Dab(picture, chance, Vec2(11, 5) * chance.Range(0.7f, 1.4f),
            [&](Bitmap::Pixel& pixel, float cover, float along) {
                Blend(pixel.r, look.x + 0.16f * along, cover);
                Blend(pixel.g, 0.4f + look.x / 5, cover);
                Blend(pixel.b, look.y, cover);
                Blend(pixel.a, look.z, cover);
            });
    }
    // Pebbles come after the leaves, so they lie on top, and they change green alone.
    for (int pebble = 0; pebble < 700; ++pebble) {
        const float brightness = pebble % 3 == 0 ? 0.2f : 0.8f;
        const float size = chance.Value();
        // Cubing keeps most pebbles small: a size of 0.5 scales the radii by 1.31, a size of 1 by
        // 3.5.
        Dab(picture, chance, Vec2(2.2f, 1.7f) * (1 + 2.5f * size * size * size),
            [&](Bitmap::Pixel& pixel, float cover, float along) { Blend(pixel.g, brightness + 0.2f * along, cover); });
    }
    return picture;
}

} // namespace

Bitmap Patterns::BrushStrokes()
{
    return BakedOr("brush_strokes", strokesSize, strokesSize, &PaintBrushStrokes);
}

Bitmap Patterns::Ripples()
{
    constexpr int size = 128;
    // Waves across, waves down and a phase. The counts must be whole numbers, or the picture would
    // show a seam where it repeats.
    const Vec3 waves[] = {{1, 3, 0}, {-2, 5, 1.3f}, {3, 2, 4}, {-4, 1, 2.2f}, {2, -7, 5.1f}, {5, 6, 0.7f}};
    Bitmap picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float height = 0;
            for (const Vec3& wave : waves)
                height += std::sin((wave.x * x + wave.y * y) * 2 * pi / size + wave.z);
            // Six sines add up to between -6 and 6, so dividing by 11 nearly fills the range from
            // 0 to 1, and Of clamps the rest.
            picture.At(x, y) = Bitmap::Pixel::Of(Vec4(0.5f + height / 11));
        }
    }
    return picture;
}

Bitmap Patterns::ParticleShapes()
{
    constexpr int size = 64;
    const std::vector<ParticleShape> shapes = EnumValues<ParticleShape>();
    Bitmap picture(size * static_cast<int>(shapes.size()), size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Takes the middle of each pixel, so the square is sampled evenly from -0.984 to
            // 0.984.
            const Vec2 point = (Vec2(x % size, y) + 0.5f) * (2.0f / size) - 1.0f;
            // White even where nothing is covered, so that smoothing between pixels brings in no
            // dark rim. Pixel 130 across is column 2 of the third shape.
            picture.At(x, y) = Bitmap::Pixel::Of({1, 1, 1, Coverage(shapes[x / size], point)});
        }
    }
    return picture;
}
