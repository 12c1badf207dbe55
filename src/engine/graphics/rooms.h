#pragma once

#include "engine/graphics/live_list.h"
#include "engine/scene/component.h"

#include <map>

class ModelRenderer;
class Viewpoint;

/// An upright box along the world's axes, around its object (it is not turned with it), which the rooms' test finds
/// among the others of its kind while it is enabled.
template <class Self>
class UprightBox : public Component {
public:
    Vec3 size{10};
    FIELDS(size)

    Vec3 Low() const { return Position() - size / 2.0f; }
    Vec3 High() const { return Position() + size / 2.0f; }

private:
    void OnEnable() override { LiveList<Self>::Add(static_cast<Self*>(this)); }
    void OnDisable() override { LiveList<Self>::Remove(static_cast<Self*>(this)); }
};

/// An upright box round a room and its walls. What lies wholly inside rooms that cannot be seen from the eye is not
/// drawn; what lies in no room always is.
class Room : public UprightBox<Room> {};

/// An opening through which the rooms that its box reaches into see each other: its size is the opening and the depth
/// of the wall that it goes through.
class Doorway : public UprightBox<Doorway> {};

/// The rooms that a viewpoint sees: its own, and those beyond doorways that show in the part of the picture that is
/// open to them.
class RoomSight {
public:
    /// A part of the picture, from (-1, -1) at the bottom left to (1, 1).
    struct Frame {
        Vec2 low{-1}, high{1};

        bool IsEmpty() const { return low.x >= high.x || low.y >= high.y; }
        Frame Within(const Frame& other) const;
        Frame With(const Frame& other) const;
        bool operator==(const Frame&) const = default;
    };

    /// Sees every room when the eye is in none, or the view is a map.
    explicit RoomSight(const Viewpoint& view);

    /// Whether a model lies inside rooms and shows through none of their open parts of the picture.
    bool Hides(const ModelRenderer& renderer) const;

private:
    /// The part of the picture that a box may cover; all of it when the box reaches behind the eye.
    Frame FrameOf(Vec3 low, Vec3 high) const;

    const Viewpoint& view;
    bool isEverythingSeen = true;
    std::map<const Room*, Frame> seen;
};
