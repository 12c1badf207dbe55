#include "desktop/widgets/widget_painter.h"

#include "engine/system/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painting/painter.h"

namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = pointUv;
    color = pointColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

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

} // namespace

WidgetPainter::WidgetPainter(Renderer& renderer)
    : pictures(renderer)
    , plainProgram(vertexShader, FragmentShader("color"))
    , atlasProgram(vertexShader, FragmentShader("color * texture(source, uv).r"))
    , pictureProgram(vertexShader, FragmentShader("color * Premultiplied(texture(source, uv))"))
{
}

void WidgetPainter::Arrange()
{
    Collect();
    if (glyphs.IsFull()) {
        glyphs.Clear();
        Collect();
    }
    pictures.Foresee(list);
}

void WidgetPainter::Prepare(SpritePictures::Patience patience)
{
    pictures.DrawMissing(list, patience);

    const Vec2 halfScreen = Screen::Size() / 2.0f;
    for (DrawList::Point& point : list.points)
        point.position = point.position / halfScreen - 1.0f;
    mesh.Fill(std::as_bytes(std::span(list.points)), list.indices);
}

void WidgetPainter::Paint()
{
    SetSurfacing(Surfacing::OnTop, Sides::Both);
    int first = 0;
    for (const auto& [source, indexCount] : list.batches) {
        if (Use(source))
            mesh.DrawPart(first, indexCount);
        first += indexCount;
    }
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
    switch (source.kind) {
    case DrawList::Source::Plain: plainProgram.Use(); break;
    case DrawList::Source::Atlas:
        atlasProgram.Use();
        glyphs.Bind();
        break;
    case DrawList::Source::Picture:
        const Texture* picture = pictures.Find(*source.sprite, source.pixels);
        if (!picture)
            return false;
        pictureProgram.Use();
        picture->Bind();
        break;
    }
    return true;
}
