/*
 * Keeps the interface as a picture in a framebuffer of its own and redraws only the areas that
 * changed. `Arrange`, `Prepare` and `Paint` are to be called in this order: the first collects the
 * canvases into `list`, the second makes sprite pictures and works out the changed areas with
 * their triangles, and the third redraws those and lays the result over the screen. Areas whose
 * pictures are still missing stay in `changed` and so carry over to the next frame.
 */
#include "desktop/widgets/widget_painter.h"

#include "engine/system/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painting/painter.h"

#include <cmath>

namespace {

/// The side of the squares in which the kept picture is laid over the screen, so that its empty middle is skipped.
constexpr int coverTile = 64;

// Positions are in pixels from the bottom left: with a screen 1920 wide, `halfScreen.x` is 960, so
// x = 960 lands at 0, the middle.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
uniform vec4 halfScreen;
out vec2 uv;
out vec4 color;
void main() {
    uv = pointUv;
    color = pointColor;
    gl_Position = vec4(position / halfScreen.xy - 1.0, 0.0, 1.0);
})";

// `result` is a GLSL expression that may use `uv`, `color`, `source` and `Premultiplied`.
std::string FragmentShader(const std::string& result)
{
    return R"(
uniform sampler2D source;
in vec2 uv;
in vec4 color;
out vec4 pixel;
vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a); }
void main() { pixel = )"
        + result + "; }";
}

/// The whole pixels that an area touches, and one more all round.
Box2 InPixels(Box2 area, Vec2 screen)
{
    // A span from 10.4 to 20.2 becomes 9 to 22, cut off at the edges of the screen.
    return {glm::clamp(glm::floor(area.min) - 1.0f, Vec2(0), screen),
            glm::clamp(glm::ceil(area.max) + 1.0f, Vec2(0), screen)};
}

Box2 Union(Box2 a, Box2 b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Whole pixels round the areas, joined where they meet or lie close, so that what is drawn twice stays little.
std::vector<Box2> Merged(const std::vector<Box2>& areas, Vec2 screen)
{
    constexpr float near = 16;
    std::vector<Box2> merged;
    for (const Box2& area : areas)
        merged.push_back(InPixels(area, screen));
    // A joined area is larger and may now reach one that was already passed over, so passes repeat
    // until one joins nothing.
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        for (size_t i = 0; i < merged.size(); ++i) {
            for (size_t j = i + 1; j < merged.size(); ++j) {
                if (merged[i].Inset(Vec2(-near)).Overlaps(merged[j])) {
                    merged[i] = Union(merged[i], merged[j]);
                    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(j));
                    isJoined = true;
                    // The next area has moved into the erased place, so the same index is looked
                    // at again.
                    --j;
                }
            }
        }
    }
    return merged;
}

} // namespace

WidgetPainter::WidgetPainter(Renderer& renderer)
    : pictures(renderer)
    , plainProgram(vertexShader, FragmentShader("color"))
    , atlasProgram(vertexShader, FragmentShader("color * texture(source, uv).r"))
    , pictureProgram(vertexShader, FragmentShader("color * Premultiplied(texture(source, uv))"))
    , keptProgram(vertexShader, FragmentShader("color * texture(source, uv)"))
{
}

void WidgetPainter::Arrange()
{
    // Last frame's list becomes `shown`, which `Prepare` compares the new one with.
    std::swap(list, shown);
    Collect();
    isGlyphsCleared = glyphs.IsFull();
    if (isGlyphsCleared) {
        // Clearing voids the glyph places already in the list, so everything is collected again,
        // and the atlas then holds only what this frame shows.
        glyphs.Clear();
        Collect();
    }
    pictures.Foresee(list);
}

void WidgetPainter::Prepare(SpritePictures::Patience patience)
{
    // Comes before the comparison below, so that pictures finished now are found in this frame.
    pictures.DrawMissing(list, patience);
    // Glyphs that were cleared away have new places in the atlas.
    bool isChangedWhole = isGlyphsCleared;

    const Vec2 screen = Screen::Size();
    if (keptSize != glm::ivec2(screen)) {
        keptSize = screen;
        // A new texture has no defined content and is not yet attached to the framebuffer, hence
        // the attachment and the full redraw.
        kept.emplace(keptSize.x, keptSize.y);
        // It is laid pixel on pixel, and a software driver takes far longer to blend four of them.
        kept->Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        const KeptTarget bound;
        glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept->Name(), 0);
        isChangedWhole = true;
    }
    // A picture that is made, or made again, changes what the same list shows.
    if (std::vector<const Texture*> nowShown = PicturesShown(); nowShown != picturesShown) {
        picturesShown = std::move(nowShown);
        isChangedWhole = true;
    }
    // A full redraw replaces the areas left waiting by `Redraw`; otherwise the new changes are
    // added to them.
    if (isChangedWhole)
        changed = {Box2{Vec2(0), screen}};
    else
        std::ranges::copy(list.ChangedSince(shown), std::back_inserter(changed));
    if (changed.empty())
        return;

    changed = Merged(changed, screen);
    redrawn.clear();
    std::vector<uint32_t> indices;
    for (const Box2& area : changed) {
        // Indices are appended area by area, and `redrawn[i]` holds the batches of `changed[i]`.
        // `Redraw` relies on this order to find its place in the mesh. A shape that reaches into
        // two areas is listed in both.
        DrawList::Selection selection = list.Within(area);
        indices.insert(indices.end(), selection.indices.begin(), selection.indices.end());
        redrawn.push_back(std::move(selection.batches));
    }
    mesh.Fill(std::as_bytes(std::span(list.points)), indices);
    isCoverStale = true;
}

void WidgetPainter::Paint()
{
    SetSurfacing(Surfacing::OnTop, Sides::Both);
    if (!changed.empty())
        Redraw();
    CoverScreen();
}

void WidgetPainter::Collect()
{
    list.Clear();
    Painter painter(list, glyphs);
    for (const Canvas* canvas : Canvas::All())
        canvas->Paint(painter);
}

bool WidgetPainter::Use(const DrawList::Source& source)
{
    const ShaderProgram* program = &plainProgram;
    switch (source.kind) {
    case DrawList::Source::Plain: break;
    case DrawList::Source::Atlas:
        program = &atlasProgram;
        glyphs.Bind();
        break;
    case DrawList::Source::Picture:
        const Texture* picture = pictures.Find(*source.sprite, source.pixels);
        if (!picture)
            return false;
        program = &pictureProgram;
        picture->Bind();
        break;
    }
    program->Use();
    program->Set("halfScreen", Vec4(Screen::Size() / 2.0f, 0, 0));
    return true;
}

// A missing picture counts as null, so its arrival alters the result even when the list is the
// same.
std::vector<const Texture*> WidgetPainter::PicturesShown() const
{
    std::vector<const Texture*> shownPictures;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.source.kind == DrawList::Source::Picture)
            shownPictures.push_back(pictures.Find(*batch.source.sprite, batch.source.pixels));
    }
    return shownPictures;
}

void WidgetPainter::Redraw()
{
    const KeptTarget screen;
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
    glViewport(0, 0, keptSize.x, keptSize.y);
    // Limits both the clearing and the drawing, so a shape that sticks out of the area is not
    // blended a second time over its surroundings.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    std::vector<Box2> waiting;
    int first = 0;
    for (size_t i = 0; i < changed.size(); ++i) {
        const glm::ivec2 low(changed[i].min), size = glm::ivec2(changed[i].max) - low;
        glScissor(low.x, low.y, size.x, size.y);
        glClear(GL_COLOR_BUFFER_BIT);
        bool isWhole = true;
        for (const auto& [source, indexCount] : redrawn[i]) {
            if (Use(source))
                mesh.DrawPart(first, static_cast<int>(indexCount));
            else
                isWhole = false;
            // Moves on for skipped batches too, or the later ones would draw the wrong triangles.
            // Batches of 6, 12 and 30 indices start at 0, 6 and 18.
            first += static_cast<int>(indexCount);
        }
        if (!isWhole)
            waiting.push_back(changed[i]);
    }
    glDisable(GL_SCISSOR_TEST);
    // What waits for its picture is drawn again once the picture is there.
    changed = std::move(waiting);
}

void WidgetPainter::CoverScreen()
{
    if (isCoverStale) {
        isCoverStale = false;
        // Rounded up: 1920 by 1080 gives 30 by 17 tiles, the top row being cut to the screen
        // further down.
        const glm::ivec2 tiles = (keptSize + coverTile - 1) / coverTile;
        std::vector<bool> isReached(static_cast<size_t>(tiles.x * tiles.y));
        for (const DrawList::Shape& shape : list.shapes) {
            const Box2 touched = InPixels(shape.bounds, keptSize);
            const glm::ivec2 low = glm::ivec2(touched.min) / coverTile;
            // One past the last tile touched: pixels 60 to 70 give a low of 0 and a high of 2, so
            // tiles 0 and 1.
            const glm::ivec2 high = glm::min((glm::ivec2(touched.max) + coverTile - 1) / coverTile, tiles);
            for (int row = low.y; row < high.y; ++row)
                for (int column = low.x; column < high.x; ++column)
                    isReached[row * tiles.x + column] = true;
        }
        std::vector<DrawList::Point> corners;
        std::vector<uint32_t> triangles;
        const Vec2 screen = keptSize;
        for (int row = 0; row < tiles.y; ++row) {
            for (int column = 0; column < tiles.x;) {
                if (!isReached[row * tiles.x + column]) {
                    ++column;
                    continue;
                }
                // Neighbouring tiles in a row become one strip, which needs just two triangles.
                const int start = column;
                while (column < tiles.x && isReached[row * tiles.x + column])
                    ++column;
                const Box2 strip{glm::min(Vec2(start, row) * float(coverTile), screen),
                                 glm::min(Vec2(column, row + 1) * float(coverTile), screen)};
                const auto first = static_cast<uint32_t>(corners.size());
                // Corners go round from the lowest, so 0, 1, 2 and 0, 2, 3 fill the strip. The
                // texture coordinate is the position's share of the screen, which puts each kept
                // pixel on its own place.
                for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
                    corners.push_back({strip.At(share), strip.At(share) / screen, Vec4(1)});
                triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
        // Filled even when no tile is reached, so that an old cover does not linger.
        cover.Fill(std::as_bytes(std::span(corners)), triangles);
    }
    if (cover.IndexCount() == 0)
        return;
    keptProgram.Use();
    keptProgram.Set("halfScreen", Vec4(Vec2(keptSize) / 2.0f, 0, 0));
    kept->Bind();
    cover.Draw();
}
