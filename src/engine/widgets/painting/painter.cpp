/*
 * Turns panels, icons, sprites and text into triangles for the draw list. `Panel` builds nested
 * outlines with `Rings` and hands them over as one shape. `Write` gets its lines from
 * `TextLayout::Fit` and, like `Icon`, passes each character to `Character`, which places a glyph
 * from the atlas as a quad. The list is painted back to front, so the order of calls is the order
 * of layers, and outlines are therefore added before the faces they surround.
 */
#include "engine/widgets/painting/painter.h"

#include "engine/widgets/painting/text_layout.h"
#include "engine/widgets/theme.h"

#include <algorithm>
#include <cmath>

namespace {

/// Under a software driver a big shape is worth a draw call of its own that reads no texture.
constexpr float bigShapePixels = 4000;
constexpr int largestGlyphPixels = 320;

/// A rounded rectangle built from the outside in, as rings that blend into each other. Rings one pixel apart smooth
/// its edges, which costs far less than a shader that measures distances.
class Rings {
public:
    // Corners get more points as they grow, by the square root of the radius in pixels: a radius
    // of 16 pixels gives 2 + int(4.8) = 6 points, so 24 to a ring. A sharp corner needs one.
    Rings(Box2 box, float radius, float pixel)
        : box(box)
        , radius(std::min(radius, box.ShorterSide() / 2))
        , cornerPoints(radius > 0 ? 2 + static_cast<int>(1.2f * std::sqrt(this->radius / pixel)) : 1)
    {
    }

    /// Adds the outline `inset` inside the box, with its bottom and top edges raised by `raise`.
    void Add(float inset, Color bottom, Color top, Vec2 raise = Vec2(0))
    {
        // A negative inset grows the outline, as shadows need. A large one stops at half the
        // shorter side, where the outline has shrunk to a line, since going on would turn it
        // inside out.
        Box2 outline = box.Inset(Vec2(std::min(inset, box.ShorterSide() / 2)));
        outline.min.y = std::min(outline.min.y + raise.x, outline.max.y);
        outline.max.y += raise.y;
        // Less inset means a larger radius, so that all rings share their corner centres. The
        // inner `max` keeps the upper limit from falling below 0, which `std::clamp` does not
        // permit.
        const float ringRadius = std::clamp(radius - inset, 0.0f, std::max(outline.ShorterSide() / 2, 0.0f));
        const Box2 centers = outline.Inset(Vec2(ringRadius));
        // Anticlockwise from the top right, to match the quarter turns that `Outward` makes for
        // each corner number.
        const Vec2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i < cornerPoints; ++i) {
                const Vec2 position = centers.At(corners[corner]) + Outward(corner, i) * ringRadius;
                // The gradient spans the box itself and not the ring, so points outside the box
                // take the plain bottom or top colour.
                const float height = std::clamp((position.y - box.min.y) / box.Size().y, 0.0f, 1.0f);
                points.push_back({position, Vec2(0),
                                  glm::mix(DrawList::Premultiplied(bottom), DrawList::Premultiplied(top), height)});
            }
        if (points.size() > RingSize())
            JoinLastRings();
    }

    /// Fills the innermost ring with slices from its right to its left side.
    void Close()
    {
        // Needs at least one ring. Shifting by one corner makes index 0 the top left and the last
        // index the top right, so both ends walk down the sides together. Each slice then joins
        // points of equal height, and the vertical gradient stays even. A ring of 4 points gives
        // one slice of two triangles.
        const uint32_t first = points.size() - RingSize();
        const auto at = [&](uint32_t i) { return first + (i + cornerPoints) % RingSize(); };
        for (uint32_t left = 0, right = RingSize() - 1; left + 1 < right; ++left, --right)
            triangles.insert(triangles.end(),
                             {at(left), at(left + 1), at(right), at(right), at(left + 1), at(right - 1)});
    }

    std::vector<DrawList::Point> points;
    std::vector<uint32_t> triangles;

private:
    uint32_t RingSize() const { return 4 * cornerPoints; }

    Vec2 Outward(int corner, int i) const
    {
        // A lone corner point looks along the diagonal, which also avoids dividing by zero.
        const float share = cornerPoints > 1 ? static_cast<float>(i) / (cornerPoints - 1) : 0.5f;
        const float angle = (corner + share) * pi / 2;
        return {std::cos(angle), std::sin(angle)};
    }

    void JoinLastRings()
    {
        // Works because every ring has the same number of points: point i of one lies opposite
        // point i of the other, and the last pair wraps round to the first.
        const uint32_t inner = points.size() - RingSize();
        const uint32_t outer = inner - RingSize();
        for (uint32_t i = 0; i < RingSize(); ++i) {
            const uint32_t next = (i + 1) % RingSize();
            triangles.insert(triangles.end(),
                             {outer + i, outer + next, inner + i, inner + i, outer + next, inner + next});
        }
    }

    Box2 box;
    float radius;
    // Must stay declared after `radius`, because its initialiser reads the limited radius.
    int cornerPoints;
};

Color Faded(Color color, float share)
{
    return color.WithAlpha(color.a * share);
}

/// Darkens as paint does: what is weak in a colour goes first, so that amber turns brown and not grey.
Color Deepened(Color color, float amount)
{
    // The strongest channel loses 0.6 of `amount` and the weakest 1.4. With an amount of 0.5, (1,
    // 0.7, 0.1) becomes about (0.7, 0.4, 0.03). The floor of 0.01 keeps greys from dividing by
    // zero; their channels all lose the same share.
    const float strongest = std::max({color.r, color.g, color.b});
    const float spread = std::max(strongest - std::min({color.r, color.g, color.b}), 0.01f);
    const auto deepen = [&](float channel) {
        return channel * std::max(1 - amount * (0.6f + (strongest - channel) / spread * 0.8f), 0.0f);
    };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

Color Lightened(Color color, float amount)
{
    return Lerp(color, Color().WithAlpha(color.a), amount);
}

// Has to come before the panel's own rings, since each ring is joined to the one added before it.
// The negative raise lowers the shadow: with a reach of 8 it ends 12 below the box but only 4
// above it.
void AddShadow(Rings& rings, float reach, float opacity)
{
    const Color shade = Faded(Theme::Get().shadow, opacity);
    rings.Add(-reach, Faded(shade, 0), Faded(shade, 0), Vec2(-reach / 2));
    rings.Add(-reach * 0.45f, Faded(shade, 0.35f), Faded(shade, 0.2f), Vec2(-reach / 4));
}

} // namespace

void Painter::Panel(Box2 box, const Look& look, Color color)
{
    // One screen pixel in the widget's units, so that smoothed edges stay a pixel wide at any
    // scale.
    const float pixel = 1 / list.toScreen.Scale();
    const Color rim = look.borderColor.a > 0 ? Faded(look.borderColor, color.a) : Deepened(color, look.borderShade);
    const Color top = look.hollow ? Faded(rim, 0) : Lightened(color, look.sheen);
    const Color bottom = look.hollow ? top : color;
    const bool hasRim = look.border > 0 || look.lip > 0;

    Rings rings(box, look.radius, pixel);
    if (look.shadow > 0) {
        AddShadow(rings, look.shadow, color.a);
        rings.Add(-pixel / 2, Faded(Theme::Get().shadow, color.a), Faded(Theme::Get().shadow, color.a / 2));
    } else if (look.radius > 0) {
        // A transparent ring half a pixel outside and a solid one half a pixel inside make the
        // smooth edge. Sharp boxes do without both offsets.
        rings.Add(-pixel / 2, Faded(color, 0), Faded(color, 0));
    }
    const float edge = look.radius > 0 ? pixel / 2 : 0;
    if (hasRim) {
        rings.Add(edge, rim, rim);
        // With a pixel of 1, a border of 3 and rounded corners, the rim runs from 0.5 to 2.5 and
        // blends into the filling at 3.5. The `max` keeps this ring from falling outside the
        // previous one when the border is thin or there is only a lip.
        rings.Add(std::max(look.border - pixel / 2, edge), rim, rim, {look.lip, 0});
    }
    rings.Add(look.border + look.softness + edge, bottom, top, {look.lip, 0});
    if (!look.hollow)
        rings.Close();

    // Compares the area in pixels: 100 by 50 is big, 60 by 60 is not and can share a batch with
    // text.
    const bool isBig = box.Size().x * box.Size().y > bigShapePixels * pixel * pixel;
    list.Add({isBig ? DrawList::Source::Plain : DrawList::Source::Atlas}, rings.points, rings.triangles);
}

void Painter::Icon(Box2 box, char32_t icon, Color color, Color outline)
{
    // The icon font's square reaches an eighth below the baseline.
    const float size = box.ShorterSide();
    // The square spans from 0.125 below the baseline to 0.875 above it, so its middle is 0.375 up.
    // At size 32 the pen starts 16 left of the centre and 12 below it.
    const Vec2 pen = box.Center() - Vec2(0.5f, 0.375f) * size;
    Character(pen, icon, Typeface::Icons, size, outline, true);
    Character(pen, icon, Typeface::Icons, size, color, false);
}

void Painter::Picture(Box2 box, const Sprite& sprite, Color tint)
{
    const float side = box.ShorterSide();
    list.AddQuad({DrawList::Source::Picture, &sprite, static_cast<int>(side * sharpness)},
                 Box2::Around(box.Center(), Vec2(side)), {{0, 1}, {1, 0}}, tint);
}

void Painter::Write(Box2 box, std::string_view text, const Lettering& lettering)
{
    constexpr float baseline = 0.97f; // Below the top of a line, so that capitals are centred in it.
    const TextLayout layout = TextLayout::Fit(text, lettering.typeface, lettering.size, box.Size(), glyphs);
    const float top = box.max.y - (box.Size().y - layout.Height()) * (1 - lettering.alignment.y);
    // All outlines go in before the first face, or the outline of one letter would cover its
    // neighbour.
    for (const bool isOutline : {true, false}) {
        Vec2 pen(0, top - layout.size * baseline);
        for (const TextLayout::Line& line : layout.lines) {
            pen.x = box.min.x + (box.Size().x - line.width) * lettering.alignment.x;
            for (const char32_t character : line.characters) {
                Character(pen, character, lettering.typeface, layout.size,
                          isOutline ? lettering.outline : lettering.color, isOutline);
                pen.x += glyphs.Advance(character, lettering.typeface) * layout.size;
            }
            pen.y -= layout.size * TextLayout::lineSpacing;
        }
    }
}

void Painter::Character(Vec2 pen, char32_t character, Typeface typeface, float size, Color color, bool isOutline)
{
    // Lettering without an outline has a transparent one, which ends here without asking for a
    // picture.
    if (color.a <= 0 || character == ' ')
        return;
    const int wanted = std::max(static_cast<int>(std::lround(size * sharpness)), 1);
    const int pixels = std::min(wanted, largestGlyphPixels);
    const Glyph glyph = glyphs.Picture(character, typeface, pixels, isOutline ? 1 + pixels / 16 : 0);
    // Makes up for the size limit by stretching: at a size of 400 and a sharpness of 1, a picture
    // of 320 pixels is shown at 1.25 units to a pixel.
    const float unitsPerPixel = static_cast<float>(wanted) / pixels / sharpness;
    // Upright, unscaled text is crisp when its pixels fall on the screen's.
    if (list.toScreen.xAxis == Vec2(sharpness, 0))
        pen = list.toScreen.Undo(glm::round(list.toScreen * pen));
    list.AddQuad({DrawList::Source::Atlas}, {pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel},
                 glyph.atlasArea, color);
}
