/*
 * Finds the grid points that a feature reaches and how far each lies from the region's outline.
 * Points and curves are both measured as lines of straight pieces, a rim is measured from the
 * land's border, and a feature with no region covers everything. The distance is then roughened
 * with noise, and whatever still lies within the fading edge is returned in row order.
 */
#include "engine/graphics/terrain/land_feature.h"

#include "engine/graphics/noise.h"

#include <algorithm>

namespace {

// As a distance it marks points that no line came near; negated, it puts a point deep inside a
// region that is everywhere.
constexpr float farAway = 1e9f;

/// Short straight pieces of a smooth curve through the points.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points)
{
    constexpr int piecesPerSpan = 8;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec2> curve;
    for (int span = 0; span < last; ++span) {
        // The end points stand in for the neighbours they lack.
        const Vec2 a = points[std::max(span - 1, 0)], b = points[span];
        const Vec2 c = points[span + 1], d = points[std::min(span + 2, last)];
        for (int piece = 0; piece < piecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / piecesPerSpan;
            // A Catmull-Rom spline, which passes through the points themselves. The end of a span
            // is left to the next one's start, so three points give 2 * 8 + 1 = 17.
            curve.push_back(
                b + t / 2 * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// For each point of the grid within reach of the line: its distance (x), and how far along the line it is (y).
std::vector<Vec2> MeasureFrom(const std::vector<Vec2>& line, float reach, const HeightGrid& grid)
{
    std::vector<Vec2> measures(grid.heights.size(), {farAway, 0});
    // A lone point counts as one piece of no length, which makes the region a circle. The line
    // must not be empty.
    const std::size_t pieces = std::max<std::size_t>(line.size() - 1, 1);
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const Vec2 from = line[piece], to = line[std::min(piece + 1, line.size() - 1)];
        const Vec2 run = to - from;
        // Only the box around the piece, widened by the reach, is visited. A point outside it is
        // farther than the reach from this piece.
        const glm::ivec2 low = glm::max((glm::min(from, to) - reach) / grid.spacing, 0.0f);
        const glm::ivec2 high = glm::min((glm::max(from, to) + reach) / grid.spacing + 1.0f, grid.columns - 1.0f);
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, z) * grid.spacing - from;
                // The floor under the divisor avoids dividing 0 by 0 when the piece has no length.
                const float t = Clamp01(glm::dot(offset, run) / std::max(glm::dot(run, run), 1e-6f));
                const float distance = glm::length(offset - run * t);
                Vec2& measure = measures[z * grid.columns + x];
                // The nearest piece wins. Progress counts pieces, not length: halfway through
                // piece 4 of 16 is 4.5 / 16, or about 0.28.
                if (distance < measure.x)
                    measure = {distance, (piece + t) / pieces};
            }
        }
    }
    return measures;
}

} // namespace

std::vector<LandFeature::Point> LandFeature::PointsOn(const HeightGrid& grid, int seed) const
{
    std::vector<Vec2> measures;
    if (at || !through.empty())
        measures = MeasureFrom(at ? std::vector{*at} : Rounded(through), radius + edge + ragged, grid);

    const float half = (grid.columns - 1) * grid.spacing / 2;
    std::vector<Point> points;
    for (int z = 0; z < grid.rows; ++z) {
        for (int x = 0; x < grid.columns; ++x) {
            Point point{static_cast<std::size_t>(z * grid.columns + x), Vec2(x, z) * grid.spacing, -farAway, 0};
            if (!measures.empty()) {
                point.outside = measures[point.index].x - radius;
                point.along = measures[point.index].y;
            } else if (rim) {
                // The corners are rounded, as a valley's would be.
                const float inland = *rim + edge + ragged;
                // On land 200 across with a rim of 10 and an edge of 4, a point 5 from the border
                // is 9 into the rim, so its outside is 4 - 9 = -5.
                const Vec2 intoRim = glm::max(glm::abs(point.place - half) - (half - inland), 0.0f);
                point.outside = edge + ragged - glm::length(intoRim);
            }
            // The noise is counted on to shift the outline by no more than `ragged`, so points
            // beyond this are dropped before it is worked out.
            if (point.outside >= edge + ragged)
                continue;
            if (ragged > 0)
                point.outside += ragged * LayeredNoise(point.place / (ragged * 4), seed);
            if (point.outside < edge)
                points.push_back(point);
        }
    }
    return points;
}
