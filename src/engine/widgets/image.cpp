/*
 * Paints a panel and then the sprite on it, both cut to the filled share. The cut is made by the
 * draw list: `Paint` leaves wedges in its `clip`, everything drawn meanwhile is cut to them, and
 * the clip is emptied at the end.
 */
#include "engine/widgets/image.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/painting/painter.h"
#include "engine/widgets/theme.h"

#include <cmath>

REGISTER_COMPONENT(Image)
static const Shorthand spriteKey("sprite", "Image", "sprite");
static const Shorthand lookKey("look", "Image", "look");
static const Shorthand colorKey("color", "Image", "color");

namespace {

// Indexed by the order of `FillDirection`. `Round` has no entry, so callers must deal with it
// first.
Vec2 DirectionOf(FillDirection fill)
{
    constexpr Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return directions[static_cast<int>(fill)];
}

/// The part of a circle between two shares of a turn, at most half a turn apart.
DrawList::Wedge Sector(Vec2 center, float from, float to)
{
    // Angles start at the top. From 0 to 0.25 the normals are (1, 0) and (0, 1), which keep what
    // is right of the centre and above it: the first quarter clockwise.
    const auto clockwise = [](float turns) { return Vec2(std::cos(2 * pi * turns), -std::sin(2 * pi * turns)); };
    return {center, clockwise(from), -clockwise(to)};
}

std::vector<DrawList::Wedge> FilledPart(Box2 box, FillDirection fill, float amount)
{
    // No wedges means no cutting, so a full image is drawn whole.
    if (amount >= 1)
        return {};
    if (fill != FillDirection::Round) {
        const Vec2 direction = DirectionOf(fill);
        // Two equal normals make the wedge a half-plane. Filling `Right` to 0.25 puts the edge at
        // a quarter of the width and keeps what lies left of it.
        return {{box.At(0.5f + direction * (amount - 0.5f)), -direction, -direction}};
    }
    if (amount <= 0.5f)
        return {Sector(box.Center(), 0, amount)};
    // A wedge spans half a turn at most, so 0.75 becomes a half and a quarter.
    return {Sector(box.Center(), 0, 0.5f), Sector(box.Center(), 0.5f, amount)};
}

/// A bar keeps its rounded end as it empties, until it is as short as it is thick.
Box2 Shortened(Box2 box, FillDirection fill, float amount)
{
    if (fill == FillDirection::Round || amount >= 1)
        return box;
    const Vec2 direction = DirectionOf(fill);
    // A bar of 100 x 20 at 0.5 loses 50. At 0.05 it would lose 95 but stops at 80, which leaves a
    // square of 20, and the clip cuts that down to 5.
    const Vec2 cut = direction * glm::min(box.Size() * (1 - amount), box.Size() - box.ShorterSide());
    // A negative cut moves the lower or left edge, a positive one the upper or right edge.
    return {box.min - glm::min(cut, Vec2(0)), box.max - glm::max(cut, Vec2(0))};
}

} // namespace

void Image::Paint(Painter& painter, Box2 box) const
{
    // Written as a negation so that NaN is turned away too.
    if (!(fillAmount > 0) || box.ShorterSide() <= 0)
        return;
    painter.list.clip = FilledPart(box, fill, fillAmount);
    if (look && color.a > 0)
        painter.Panel(Shortened(box, fill, fillAmount), *look, color);
    // On a panel the sprite shrinks to its share and moves up by half the lip; alone it takes the
    // whole box.
    if (sprite)
        PaintSprite(painter,
                    look ? Box2::Around(box.Center() + Vec2(0, look->lip / 2), box.Size() * spriteScale) : box);
    // The painter's list is shared, and whatever is drawn next would be cut as well.
    painter.list.clip.clear();
}

void Image::PaintSprite(Painter& painter, Box2 box) const
{
    // On a panel `color` belongs to the panel, so the picture takes only its alpha.
    if (sprite.IsPicture())
        return painter.Picture(box, sprite, look ? Color().WithAlpha(color.a) : color);

    // The sprite's own colour comes first, then on a panel `ink` and the theme's ink, and without
    // a panel `color`.
    Color symbol = sprite.color.value_or(look ? ink.value_or(Theme::Get().ink) : color);
    // If the symbol already is `color`, its alpha is in there, and multiplying again would turn
    // 0.5 into 0.25.
    if (look || sprite.color)
        symbol.a *= color.a;
    const Color rim = outline.WithAlpha(outline.a * symbol.a);
    if (sprite.icon != 0)
        painter.Icon(box, sprite.icon, symbol, rim);
    else
        painter.Write(box, sprite.text, {Typeface::Bold, box.ShorterSide(), symbol, rim});
}
