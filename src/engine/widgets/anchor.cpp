/*
 * Reads an anchor from a list or from the name of one of nine points, and writes it as its share.
 */
#include "engine/widgets/anchor.h"

#include "engine/scene/reflection.h"

namespace {

// The order matters: rows of three from the bottom up. `TopLeft` is 6, so `ReadField` makes it (0,
// 2) / 2 = (0, 1).
NAMED_ENUM(NinePoint, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

} // namespace

void ReadField(Anchor& anchor, const Node& node)
{
    if (node.IsList())
        return ReadField(anchor.share, node);
    const int index = static_cast<int>(Read<NinePoint>(node));
    anchor.share = Vec2(index % 3, index / 3) / 2.0f;
}

Node WriteField(const Anchor& anchor)
{
    return WriteField(anchor.share);
}
