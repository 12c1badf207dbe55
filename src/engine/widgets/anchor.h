#pragma once

#include "engine/scene/math.h"

class Node;

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
/// Data writes `[x, y]`, or `Center`, `Left`, `Top`, `TopLeft`, `BottomRight` and so on.
struct Anchor {
    Vec2 share{0.5f};
};

void ReadField(Anchor& anchor, const Node& node);
Node WriteField(const Anchor& anchor);
