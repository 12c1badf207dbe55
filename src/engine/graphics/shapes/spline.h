#pragma once

#include <algorithm>
#include <vector>

/// The point at `t` (0 to 1) between `b` and `c` on a smooth curve through four values.
template <class T>
T CatmullRom(const T& a, const T& b, const T& c, const T& d, float t)
{
    return b + (c - a + (a * 2.f - b * 5.f + c * 4.f - d + ((b - c) * 3.f + d - a) * t) * t) * (t * 0.5f);
}

/// A smooth curve through the points, cut into about `steps` pieces.
template <class T>
std::vector<T> Curve(const std::vector<T>& points, int steps, bool closed = false)
{
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) -> T {
        if (closed)
            return points[(i + count) % count];
        if (i < 0)
            return points[0] * 2.f - points[1];
        return i < count ? points[i] : points[count - 1] * 2.f - points[count - 2];
    };
    const int spans = closed ? count : count - 1;
    const int pieces = std::max(1, (steps + spans / 2) / spans);
    std::vector<T> curve;
    for (int span = 0; span < spans; ++span)
        for (int piece = 0; piece < pieces; ++piece)
            curve.push_back(
                CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), float(piece) / float(pieces)));
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

/// The same straight lines, cut into about `steps` pieces.
template <class T>
std::vector<T> Subdivide(const std::vector<T>& points, int steps)
{
    const int spans = static_cast<int>(points.size()) - 1;
    const int pieces = std::max(1, (steps + spans / 2) / spans);
    std::vector<T> line;
    for (int span = 0; span < spans; ++span)
        for (int piece = 0; piece < pieces; ++piece)
            line.push_back(points[span] + (points[span + 1] - points[span]) * (float(piece) / float(pieces)));
    line.push_back(points.back());
    return line;
}
