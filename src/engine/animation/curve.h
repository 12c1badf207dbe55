#pragma once

#include "engine/scene/math.h"

#include <vector>

class Node;

/// A value over the course of a clip: a number, evenly spaced keys, keys at given moments, or a wave.
class ValueCurve {
public:
    explicit ValueCurve(const Node& node);

    /// `moment` runs from 0 to 1.
    float At(float moment) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> keys; ///< (moment, value); a wave has none.
    float height = 0, times = 1, phase = 0, middle = 0;
};
