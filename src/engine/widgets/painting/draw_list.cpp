#include "engine/widgets/painting/draw_list.h"

namespace {

using Point = DrawList::Point;

std::vector<Point> CutAlong(const std::vector<Point>& polygon, Vec2 through, Vec2 normal)
{
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - through, normal);
        const float toSide = glm::dot(to.position - through, normal);
        if (fromSide >= 0)
            kept.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0)) {
            const float t = fromSide / (fromSide - toSide);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                            glm::mix(from.color, to.color, t)});
        }
    }
    return kept;
}

} // namespace

void DrawList::Clear()
{
    points.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Add(Source source, std::span<const Point> shape, std::span<const uint32_t> triangles)
{
    const size_t indicesBefore = indices.size();
    if (clip.empty()) {
        for (const uint32_t index : triangles)
            indices.push_back(points.size() + index);
        AddPoints(shape);
    }
    for (const Wedge& wedge : clip)
        for (size_t i = 0; i < triangles.size(); i += 3)
            AddClipped({shape[triangles[i]], shape[triangles[i + 1]], shape[triangles[i + 2]]}, wedge);

    if (batches.empty() || batches.back().source != source)
        batches.push_back({source});
    batches.back().indexCount += indices.size() - indicesBefore;
}

void DrawList::AddQuad(Source source, Box2 box, Box2 uv, Color color)
{
    constexpr uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    const auto corner = [&](Vec2 share) { return Point{box.At(share), uv.At(share), Premultiplied(color)}; };
    const Point corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    Add(source, corners, triangles);
}

void DrawList::AddPoints(std::span<const Point> shape)
{
    for (const Point& point : shape) {
        const Vec3 grey(glm::dot(Vec3(point.color), Vec3(0.3f, 0.59f, 0.11f)));
        const Vec3 shaded = glm::mix(grey, Vec3(point.color), shading.saturation) * shading.brightness;
        points.push_back({toScreen * point.position, point.uv, Vec4(shaded, point.color.a) * shading.opacity});
    }
}

void DrawList::AddClipped(std::vector<Point> polygon, const Wedge& wedge)
{
    polygon = CutAlong(CutAlong(polygon, wedge.apex, wedge.firstNormal), wedge.apex, wedge.secondNormal);
    const uint32_t first = points.size();
    for (uint32_t i = 2; i < polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    AddPoints(polygon);
}
