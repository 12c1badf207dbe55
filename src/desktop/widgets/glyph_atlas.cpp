/*
 * Turns characters into coverage pictures with FreeType and packs them into one single-channel
 * texture, shelf by shelf. `Picture` looks a glyph up by its key and only on a miss goes through
 * `Rasterise` to `Store`; `Advance` has its own table and never touches the texture. Once a
 * picture finds no room, `Store` refuses all further ones until `Clear`, which also forgets every
 * place handed out before. The constructor already makes GL calls, so a context must be current by
 * then.
 */
#include "desktop/widgets/glyph_atlas.h"

#include "engine/system/error.h"
#include "engine/widgets/theme.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <vector>

namespace {

constexpr int atlasSide = 2048;
constexpr int subpixels = 64;

FT_Library StartFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw Error("The font library could not be started");
    return library;
}

FT_Face OpenFace(FT_Library library, const std::string& path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        throw Error("The font " + path + " could not be read");
    return face;
}

// Packs the fields side by side: the character in bits 0 to 31, the typeface from 32, the spread
// from 36 and the pixels from 44. A typeface of 16 or a spread of 256 would run into the next
// field and mix up glyphs.
uint64_t KeyOf(char32_t character, Typeface typeface, uint64_t pixels = 0, uint64_t spread = 0)
{
    return character | static_cast<uint64_t>(typeface) << 32 | spread << 36 | pixels << 44;
}

} // namespace

/// How much of each pixel a character covers, top row first.
struct GlyphAtlas::Coverage {
    /// With an empty pixel all around, so that smooth sampling never reaches a neighbour in the atlas.
    static Coverage Padded(const FT_Bitmap& source)
    {
        Coverage padded{glm::ivec2(source.width, source.rows) + 2, {}};
        padded.pixels.resize(padded.size.x * padded.size.y);
        // Source rows lie `pitch` bytes apart, which can be more than their width. A glyph 3 wide
        // is padded to 5, so its first row starts at index 6; the border keeps the zeros from
        // `resize`.
        for (unsigned row = 0; row < source.rows; ++row)
            std::copy_n(source.buffer + row * source.pitch, source.width,
                        &padded.pixels[(row + 1) * padded.size.x + 1]);
        return padded;
    }

    glm::ivec2 size;
    std::vector<uint8_t> pixels;
};

GlyphAtlas::GlyphAtlas()
    : library(StartFreeType(), FT_Done_FreeType)
{
    const Theme::Fonts& fonts = Theme::Get().fonts;
    // `FaceFor` indexes this array by `Typeface`, so the order must match that enum. The faces are
    // not freed one by one: `FT_Done_FreeType` releases them with the library.
    faces = {OpenFace(library.get(), fonts.regular), OpenFace(library.get(), fonts.bold),
             OpenFace(library.get(), fonts.icons)};
    fallback = OpenFace(library.get(), fonts.fallback);

    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, atlasSide, atlasSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
}

void GlyphAtlas::Bind() const
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Rectangles from earlier pictures are void after this. Advances stay, as they do not depend on
// the atlas.
void GlyphAtlas::Clear()
{
    pictures.clear();
    cursor = glm::ivec2(0);
    shelfHeight = 0;
    isFull = false;
    // Must come first after the cursor is reset, so that the white block lands at (0, 0).
    Store({glm::ivec2(2), std::vector<uint8_t>(4, 255)});
}

// In shares of the font size: 1024 units in a font of 2048 per em give 0.5. When loading fails,
// the 0 from `try_emplace` stays and is not tried again.
float GlyphAtlas::Advance(char32_t character, Typeface typeface)
{
    const auto [entry, isNew] = advances.try_emplace(KeyOf(character, typeface));
    FT_Face face = isNew ? FaceFor(character, typeface) : nullptr;
    if (face && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0)
        entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    return entry->second;
}

Glyph GlyphAtlas::Picture(char32_t character, Typeface typeface, int pixels, int spread)
{
    const auto [entry, isNew] = pictures.try_emplace(KeyOf(character, typeface, pixels, spread));
    if (isNew)
        entry->second = Rasterise(character, typeface, pixels, spread);
    return entry->second;
}

FT_Face GlyphAtlas::FaceFor(char32_t character, Typeface typeface) const
{
    FT_Face face = faces[static_cast<size_t>(typeface)];
    return FT_Get_Char_Index(face, character) != 0 ? face : fallback;
}

Glyph GlyphAtlas::Rasterise(char32_t character, Typeface typeface, int pixels, int spread)
{
    FT_Face face = FaceFor(character, typeface);
    if (FT_Set_Pixel_Sizes(face, 0, pixels) != 0
        || FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
        return {};

    FT_GlyphSlot slot = face->glyph;
    // The fallback font has no bold cut, so its strokes are thickened.
    const int boldness = face == fallback && typeface == Typeface::Bold ? pixels * subpixels / 32 : 0;
    // Outlines are measured in 64ths of a pixel: bold fallback text at 32 pixels gains 64, one
    // pixel. The outline grows to the right and upwards, so it is moved back by half to stay
    // centred.
    if (const int extraWidth = boldness + 2 * spread * subpixels; extraWidth > 0) {
        FT_Outline_Embolden(&slot->outline, extraWidth);
        FT_Outline_Translate(&slot->outline, -extraWidth / 2, -extraWidth / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0)
        return {};

    const Coverage bitmap = Coverage::Padded(slot->bitmap);
    // The lower left corner relative to the pen, padding included. With a left of 1, a top of 10
    // and 12 rows, the padded height is 14 and the corner (0, -3).
    const Vec2 corner(slot->bitmap_left - 1, slot->bitmap_top + 1 - bitmap.size.y);
    return {{corner, corner + Vec2(bitmap.size)}, Store(bitmap)};
}

Box2 GlyphAtlas::Store(const Coverage& bitmap)
{
    if (cursor.x + bitmap.size.x > atlasSide) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    isFull |= cursor.y + bitmap.size.y > atlasSide;
    if (isFull)
        return {};

    Bind();
    // Rows are packed without gaps, while GL by default expects each to start at a multiple of
    // four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, bitmap.size.x, bitmap.size.y, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    // The glyph's top row is uploaded first, at the smaller v, so its bottom has the larger one.
    const Vec2 bottomLeft(cursor.x, cursor.y + bitmap.size.y);
    const Vec2 topRight(cursor.x + bitmap.size.x, cursor.y);
    cursor.x += bitmap.size.x;
    shelfHeight = std::max(shelfHeight, bitmap.size.y);
    return {bottomLeft / static_cast<float>(atlasSide), topRight / static_cast<float>(atlasSide)};
}
