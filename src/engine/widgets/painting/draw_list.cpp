/*
 * Gathers triangles in drawing order, with their points already shaded and moved to the screen.
 * Every `Add` that yields triangles records a shape and extends or opens a batch, a run of indices
 * with one source. It uses the `toScreen`, `shading` and `clip` of that moment, so these must be
 * set beforehand. The shapes' bounds then let two lists be compared and part of a list be picked
 * out.
 */
#include "engine/widgets/painting/draw_list.h"

#include <algorithm>

namespace {

using Point = DrawList::Point;

// Keeps the part of a convex polygon on the side that the normal points to, by walking its edges.
// Corners on the line are kept.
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
            // The sides differ here, so the divisor is not 0. With distances 3 and -1 the cut is
            // at 3 / 4 of the edge, and uv and colour are mixed alike.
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
    shapes.clear();
}

void DrawList::Add(Source source, std::span<const Point> shape, std::span<const uint32_t> triangles)
{
    const size_t indicesBefore = indices.size();
    const auto pointsBefore = static_cast<uint32_t>(points.size());
    if (clip.empty()) {
        // The indices go first, because `points.size()` is the shape's first point only until its
        // points are added.
        for (const uint32_t index : triangles)
            indices.push_back(points.size() + index);
        AddPoints(shape);
    }
    // Each wedge adds its own copy of what it keeps, so overlapping wedges would draw their common
    // part twice.
    for (const Wedge& wedge : clip)
        for (size_t i = 0; i < triangles.size(); i += 3)
            AddClipped({shape[triangles[i]], shape[triangles[i + 1]], shape[triangles[i + 2]]}, wedge);

    // A shape that was cut away entirely leaves no batch and no record. The bounds below also rely
    // on there being a point.
    if (indices.size() == indicesBefore)
        return;
    // Only neighbours are joined, which keeps the drawing order: sources A, A, B, A make three
    // batches.
    if (batches.empty() || batches.back().source != source)
        batches.push_back({source});
    batches.back().indexCount += indices.size() - indicesBefore;

    // Starts at the shape's first point, as an empty box would draw the origin into the bounds.
    Box2 bounds{points[pointsBefore].position, points[pointsBefore].position};
    for (auto point = points.begin() + pointsBefore; point != points.end(); ++point)
        bounds = {glm::min(bounds.min, point->position), glm::max(bounds.max, point->position)};
    shapes.push_back({source, pointsBefore, static_cast<uint32_t>(points.size()) - pointsBefore, indicesBefore,
                      indices.size() - indicesBefore, bounds});
}

std::vector<Box2> DrawList::ChangedSince(const DrawList& before) const
{
    // What was added, taken away or changed lies between the shapes that both lists begin and end with.
    const size_t count = shapes.size(), countBefore = before.shapes.size();
    // If A B C became A X B C, the head is 1 and the tail 2, and only X is left. The tail's limit
    // leaves out the head, so that no shape is counted twice: from A to A A the head is 1, the
    // tail 0, and the second A is the change.
    size_t head = 0, tail = 0;
    while (head < std::min(count, countBefore) && IsSame(shapes[head], before, before.shapes[head]))
        ++head;
    while (tail < std::min(count, countBefore) - head
           && IsSame(shapes[count - 1 - tail], before, before.shapes[countBefore - 1 - tail]))
        ++tail;

    std::vector<Box2> changed;
    if (count == countBefore) {
        // Things that move or fade keep their shapes, and those in between may be the same.
        for (size_t i = head; i < count - tail; ++i) {
            // Both bounds count, as a shape that moved also changes the place it left.
            if (!IsSame(shapes[i], before, before.shapes[i]))
                changed.insert(changed.end(), {shapes[i].bounds, before.shapes[i].bounds});
        }
        return changed;
    }
    const auto include = [&](const Shape& shape) { changed.push_back(shape.bounds); };
    // With different counts the shapes between cannot be paired, so all of them are reported, the
    // new ones and the old.
    std::for_each(shapes.begin() + head, shapes.end() - tail, include);
    std::for_each(before.shapes.begin() + head, before.shapes.end() - tail, include);
    return changed;
}

DrawList::Selection DrawList::Within(Box2 area) const
{
    Selection selection;
    for (const Shape& shape : shapes) {
        // A shape as thin as a line still covers pixels.
        const Box2 covered = shape.bounds.Inset(Vec2(-0.5f));
        if (!covered.Overlaps(area))
            continue;
        // The copied indices still refer to this list's points, so the selection must be drawn
        // with those.
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(shape.firstIndex);
        selection.indices.insert(selection.indices.end(), first, first + static_cast<std::ptrdiff_t>(shape.indexCount));
        // Batches are built anew, because leaving out a shape can bring two of the same source
        // together: A, B, A without B is one batch.
        if (selection.batches.empty() || selection.batches.back().source != shape.source)
            selection.batches.push_back({shape.source});
        selection.batches.back().indexCount += shape.indexCount;
    }
    return selection;
}

bool DrawList::IsSame(const Shape& shape, const DrawList& other, const Shape& otherShape) const
{
    // The equal counts are also what keeps the comparisons below inside the other shape's points
    // and indices.
    if (shape.source != otherShape.source || shape.pointCount != otherShape.pointCount
        || shape.indexCount != otherShape.indexCount)
        return false;
    const auto samePoint = [](const Point& a, const Point& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    const auto at = points.begin() + shape.firstPoint;
    if (!std::equal(at, at + shape.pointCount, other.points.begin() + otherShape.firstPoint, samePoint))
        return false;
    for (size_t i = 0; i < shape.indexCount; ++i) {
        // Indices count from the start of the whole list, so each is taken relative to its shape.
        // Index 12 in a shape that starts at 10 matches 7 in one that starts at 5, and a shape
        // pushed along by an insertion stays the same.
        if (indices[shape.firstIndex + i] - shape.firstPoint
            != other.indices[otherShape.firstIndex + i] - otherShape.firstPoint)
            return false;
    }
    return true;
}

void DrawList::AddQuad(Source source, Box2 box, Box2 uv, Color color)
{
    // The corners run around the box from the bottom left, and the two triangles share the
    // diagonal from 0 to 2.
    constexpr uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    const auto corner = [&](Vec2 share) { return Point{box.At(share), uv.At(share), Premultiplied(color)}; };
    const Point corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    Add(source, corners, triangles);
}

void DrawList::AddPoints(std::span<const Point> shape)
{
    for (const Point& point : shape) {
        // The weights add up to 1, so a grey stays as it is. Saturation 0 gives the grey alone and
        // 1 the full colour.
        const Vec3 grey(glm::dot(Vec3(point.color), Vec3(0.3f, 0.59f, 0.11f)));
        const Vec3 shaded = glm::mix(grey, Vec3(point.color), shading.saturation) * shading.brightness;
        // Colours come premultiplied by alpha, so opacity has to scale all four components, while
        // brightness leaves alpha alone.
        points.push_back({toScreen * point.position, point.uv, Vec4(shaded, point.color.a) * shading.opacity});
    }
}

void DrawList::AddClipped(std::vector<Point> polygon, const Wedge& wedge)
{
    // What remains lies on the inner side of both lines. The cut comes before `AddPoints`, so a
    // wedge is given in the coordinates of the shape, not of the screen.
    polygon = CutAlong(CutAlong(polygon, wedge.apex, wedge.firstNormal), wedge.apex, wedge.secondNormal);
    const uint32_t first = points.size();
    // A fan around the first corner, which works because cutting a triangle leaves it convex. Four
    // corners give (0, 1, 2) and (0, 2, 3); fewer than three give nothing.
    for (uint32_t i = 2; i < polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    AddPoints(polygon);
}
