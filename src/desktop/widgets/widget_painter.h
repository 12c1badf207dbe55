#pragma once

#include "desktop/widgets/glyph_atlas.h"
#include "desktop/widgets/sprite_pictures.h"
#include "engine/widgets/painting/draw_list.h"

/// Draws the live canvases over what is in the bound framebuffer. They are kept as a picture, and only the part where
/// they changed is drawn again, since a software driver spends far longer placing their triangles than showing it.
class WidgetPainter {
public:
    explicit WidgetPainter(Renderer& renderer);

    /// Works out what there is to paint, and starts on the models of its new pictures.
    void Arrange();
    /// Makes the pictures of what `Arrange` found.
    void Prepare(SpritePictures::Patience patience);
    void Paint();

private:
    void Collect();
    /// False when its picture is not made yet.
    bool Use(const DrawList::Source& source);
    /// The pictures that the list shows, which change when one is made or made again.
    std::vector<const Texture*> PicturesShown() const;
    void Redraw();
    /// Covers the parts of the screen that the interface reaches into with the kept picture.
    void CoverScreen();

    GlyphAtlas glyphs;
    SpritePictures pictures;
    ShaderProgram plainProgram, atlasProgram, pictureProgram, keptProgram;
    GpuMesh mesh{{2, 2, 4}};
    GpuMesh cover{{2, 2, 4}};
    DrawList list, shown;
    std::vector<const Texture*> picturesShown;
    /// The areas to be drawn again before the kept picture is shown, and the batches of what is drawn in each.
    std::vector<Box2> changed;
    std::vector<std::vector<DrawList::Batch>> redrawn;
    bool isCoverStale = true;
    bool isGlyphsCleared = false;

    glm::ivec2 keptSize{0};
    std::optional<Texture> kept;
    GlName keptFramebuffer{glGenFramebuffers, glDeleteFramebuffers};
};
