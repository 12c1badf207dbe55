/*
 * Starts writing with the theme's size and ink, and paints it clear of a panel's lip.
 */
#include "engine/widgets/text.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painting/painter.h"
#include "engine/widgets/theme.h"

REGISTER_COMPONENT(Text)
static const Shorthand textKey("text", "Text", "text");

Text::Text()
    : size(Theme::Get().textSize)
{
    color = Theme::Get().ink;
}

void Text::Paint(Painter& painter, Box2 box) const
{
    if (const Image* panel = GetComponent<Image>(); panel && panel->look)
        box.min.y += panel->look->lip;
    // An outline of alpha 0.8 around letters of 0.5 gets 0.4, so both fade together.
    painter.Write(
        box.Inset(padding), text,
        {bold ? Typeface::Bold : Typeface::Regular, size, color, outline.WithAlpha(outline.a * color.a), align.share});
}
