#pragma once

#include "desktop/render/gl.h"
#include "engine/widgets/painting/glyphs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// Rasterises the theme's fonts on demand into one texture, whose corner at (0, 0) is plain white.
class GlyphAtlas : public Glyphs {
public:
    GlyphAtlas();

    float Advance(char32_t character, Typeface typeface) override;
    Glyph Picture(char32_t character, Typeface typeface, int pixels, int spread) override;

    void Bind() const;
    /// Whether a picture found no room since the last `Clear`.
    bool IsFull() const { return isFull; }
    void Clear();

private:
    struct Coverage;

    FT_FaceRec_* FaceFor(char32_t character, Typeface typeface) const;
    Glyph Rasterise(char32_t character, Typeface typeface, int pixels, int spread);
    Box2 Store(const Coverage& bitmap);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    std::array<FT_FaceRec_*, 3> faces{};
    FT_FaceRec_* fallback = nullptr;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<uint64_t, Glyph> pictures;

    GlName texture{glGenTextures, glDeleteTextures};
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    bool isFull = false;
};
