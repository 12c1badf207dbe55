/*
 * Works out the slot of one child whenever asked and stores nothing. `SlotOf` collects the sizes
 * of the children that take room, and each kind of layout turns them into a rectangle through
 * `ArrangeAlong`. Since each call goes through the siblings again, the slots follow changes
 * without any update.
 */
#include "engine/widgets/layout.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/rect.h"

#include <algorithm>

REGISTER_COMPONENT(Row, Column, Grid)

namespace {

bool IsEmpty(const SceneObject& object)
{
    // Without the count, an object that has no children at all would pass as empty, since
    // `none_of` holds for an empty range.
    return object.ChildCount() > 0 && std::ranges::none_of(object.Children(), &SceneObject::IsActiveSelf);
}

} // namespace

Box2 Layout::SlotOf(const SceneObject& child, Box2 box) const
{
    std::vector<Vec2> sizes;
    size_t index = 0;
    for (const SceneObject* sibling : Object().Children()) {
        const Rect* rect = sibling->GetComponent<Rect>();
        // The child asked about is counted even if it is inactive or loose, so that `index` always
        // has a size to refer to.
        if (sibling == &child)
            index = sizes.size();
        else if (!sibling->IsActiveSelf() || (rect && rect->loose) || (skipEmpty && IsEmpty(*sibling)))
            continue;
        sizes.push_back(rect ? rect->size : Vec2(0));
    }
    return Arrange(sizes, index, box.Inset(padding));
}

Box2 Layout::ArrangeAlong(int axis, bool isForward, const std::vector<Vec2>& sizes, size_t index, Box2 room) const
{
    // In a room of 300 with a gap of 10, lengths 100, 0 and 0 leave 300 - 20 - 100 = 180, and the
    // two sharers get 90 each.
    float spare = room.Size()[axis] - gap * (sizes.size() - 1);
    int sharers = 0;
    for (const Vec2& size : sizes) {
        spare -= std::max(size[axis], 0.0f);
        sharers += size[axis] <= 0;
    }
    // Divides only for a child without a length, in which case there is at least one sharer.
    const auto lengthOf = [&](size_t i) {
        return sizes[i][axis] > 0 ? sizes[i][axis] : std::max(spare, 0.0f) / sharers;
    };

    const int across = 1 - axis;
    Vec2 size, corner = room.min;
    size[axis] = lengthOf(index);
    size[across] = sizes[index][across] + (sizes[index][across] > 0 ? 0 : room.Size()[across]);
    corner[across] += (room.Size()[across] - size[across]) * align.share[across];
    // Sharers use up the spare room, so only fixed lengths are aligned. If these are too long,
    // `spare` is negative and they stick out according to `align`.
    corner[axis] += sharers > 0 ? 0 : spare * align.share[axis];
    // Adds up the children that lie nearer to the room's lower or left edge.
    for (size_t i = 0; i < sizes.size(); ++i)
        if (isForward ? i < index : i > index)
            corner[axis] += lengthOf(i) + gap;
    return {corner, corner + size};
}

Box2 Row::Arrange(const std::vector<Vec2>& sizes, size_t index, Box2 room) const
{
    return ArrangeAlong(0, !reverse, sizes, index, room);
}

Box2 Column::Arrange(const std::vector<Vec2>& sizes, size_t index, Box2 room) const
{
    // With y up, the children after this one lie below it, so the usual top to bottom order is the
    // backward one.
    return ArrangeAlong(1, reverse, sizes, index, room);
}

Box2 Grid::Arrange(const std::vector<Vec2>& sizes, size_t index, Box2 room) const
{
    const size_t perRow = std::max(columns, 1);
    // Rounds up: 5 children in 2 columns make (5 + 1) / 2 = 3 rows.
    const size_t rows = (sizes.size() + perRow - 1) / perRow;
    // Finds the row first, as wide as the room because its width is 0, and then the cell inside
    // it. The children's own sizes play no part, only their number.
    const Box2 row = ArrangeAlong(1, false, std::vector(rows, Vec2(0, cell.y)), index / perRow, room);
    return ArrangeAlong(0, true, std::vector(perRow, Vec2(cell.x, 0)), index % perRow, row);
}
