#pragma once

#include "desktop/widgets/glyph_atlas.h"
#include "desktop/widgets/sprite_pictures.h"
#include "engine/widgets/painting/draw_list.h"

/// Draws the live canvases over what is in the bound framebuffer.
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

    GlyphAtlas glyphs;
    SpritePictures pictures;
    ShaderProgram plainProgram, atlasProgram, pictureProgram;
    GpuMesh mesh{{2, 2, 4}};
    DrawList list;
};
