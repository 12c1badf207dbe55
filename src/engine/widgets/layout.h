#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/geometry.h"

/// Places its object's active children one after the other, in child order.
class Layout : public Component {
public:
    /// The rectangle of a child inside the layout's own.
    Box2 SlotOf(const SceneObject& child, Box2 box) const;

    float gap = 12;
    Vec2 padding{0};
    /// Where the children gather when they leave room.
    Anchor align;
    /// A child whose own children are all inactive takes no room.
    bool skipEmpty = false;
    FIELDS(gap, padding, align, skipEmpty)

protected:
    /// The slot of one of the children, whose sizes are as their `Rect`s give them.
    virtual Box2 Arrange(const std::vector<Vec2>& sizes, size_t index, Box2 room) const = 0;
    /// Children with no length along the axis share what the others leave.
    Box2 ArrangeAlong(int axis, bool isForward, const std::vector<Vec2>& sizes, size_t index, Box2 room) const;
};

/// Left to right.
class Row : public Layout {
    Box2 Arrange(const std::vector<Vec2>& sizes, size_t index, Box2 room) const override;

    bool reverse = false;
    MORE_FIELDS(Layout, reverse)
};

/// Top to bottom.
class Column : public Layout {
    Box2 Arrange(const std::vector<Vec2>& sizes, size_t index, Box2 room) const override;

    bool reverse = false;
    MORE_FIELDS(Layout, reverse)
};

/// Equal cells, in reading order.
class Grid : public Layout {
    Box2 Arrange(const std::vector<Vec2>& sizes, size_t index, Box2 room) const override;

    int columns = 2;
    /// A length of 0 shares out the grid's.
    Vec2 cell{0};
    MORE_FIELDS(Layout, columns, cell)
};
