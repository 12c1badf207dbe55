/*
 * Finds which models need no drawing because the rooms around them do not show from the eye. The
 * constructor starts from the rooms that hold the eye, each with the whole picture, and spreads
 * through doorways, narrowing the frame at each opening and noting in `seen` where each room may
 * show. `Hides` then compares a model's place in the picture with the frames of the rooms that
 * hold it. The viewpoint is kept by reference, so it must outlive the `RoomSight`.
 */
#include "engine/graphics/rooms.h"

#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/viewpoint.h"
#include "engine/scene/reflection.h"

#include <algorithm>
#include <deque>

REGISTER_COMPONENT(Room, Doorway)

namespace {

/// Rooms share their walls, and a wall's skirting or a picture on it may stand a little proud.
constexpr float slack = 0.01f;

// The comparison is strict: boxes that merely touch do not overlap, so a doorway must reach into a
// room to open onto it.
bool Overlap(Vec3 low, Vec3 high, Vec3 otherLow, Vec3 otherHigh)
{
    return glm::all(glm::lessThan(low, otherHigh)) && glm::all(glm::lessThan(otherLow, high));
}

bool Holds(const Room& room, Vec3 low, Vec3 high)
{
    return glm::all(glm::greaterThanEqual(low, room.Low() - slack))
        && glm::all(glm::lessThanEqual(high, room.High() + slack));
}

bool Holds(const Room& room, Vec3 point)
{
    return Holds(room, point, point);
}

/// The upright box round a model where it stands.
std::pair<Vec3, Vec3> WorldBox(const ModelRenderer& renderer)
{
    const MeshBounds& extent = renderer.GetModel()->Extent();
    const Mat4& matrix = renderer.Placed().matrix;
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks a side on one axis: 5, binary 101, takes the greatest x and z
        // and the least y. All eight are needed, since a turned model may have any of them
        // outermost.
        const Vec3 local((corner & 1) ? extent.max.x : extent.min.x, (corner & 2) ? extent.max.y : extent.min.y,
                         (corner & 4) ? extent.max.z : extent.min.z);
        const Vec3 world(matrix * Vec4(local, 1));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return {low, high};
}

} // namespace

RoomSight::Frame RoomSight::Frame::Within(const Frame& other) const
{
    // Frames that do not meet give a low beyond the high, which `IsEmpty` reports.
    return {glm::max(low, other.low), glm::min(high, other.high)};
}

RoomSight::Frame RoomSight::Frame::With(const Frame& other) const
{
    // The result also covers any gap between the two, as a room has just one frame.
    return {glm::min(low, other.low), glm::max(high, other.high)};
}

RoomSight::RoomSight(const Viewpoint& view)
    : view(view)
{
    const std::vector<Room*>& rooms = LiveList<Room>::All();
    std::deque<std::pair<const Room*, Frame>> open;
    for (const Room* room : rooms) {
        if (Holds(*room, view.eye))
            open.emplace_back(room, Frame());
    }
    if (view.isMap || open.empty())
        return;
    isEverythingSeen = false;
    for (const auto& [room, frame] : open)
        seen[room] = frame;

    // A room is looked into again only when more of it comes into sight, so that the search ends.
    while (!open.empty()) {
        // A copy, since `pop_front` destroys the pair.
        const auto [from, frame] = open.front();
        open.pop_front();
        for (const Doorway* doorway : LiveList<Doorway>::All()) {
            const Vec3 low = doorway->Low(), high = doorway->High();
            if (!Overlap(low, high, from->Low(), from->High()) || !view.SeesBox(low, high))
                continue;
            const Frame through = FrameOf(low, high).Within(frame);
            if (through.IsEmpty())
                continue;
            for (const Room* room : rooms) {
                if (room == from || !Overlap(low, high, room->Low(), room->High()))
                    continue;
                // An earlier frame is left in place here and joined with the new one. If x from
                // -0.5 to 0 meets 0.2 to 0.4, it grows to -0.5 to 0.4 and the room is queued
                // again; a frame already covered changes nothing and queues nothing.
                const auto [found, isNew] = seen.try_emplace(room, through);
                const Frame grown = isNew ? through : found->second.With(through);
                if (isNew || grown != found->second) {
                    found->second = grown;
                    open.emplace_back(room, grown);
                }
            }
        }
    }
}

bool RoomSight::Hides(const ModelRenderer& renderer) const
{
    if (isEverythingSeen)
        return false;
    const auto [low, high] = WorldBox(renderer);
    bool isInside = false;
    std::optional<Frame> covered;
    for (const Room* room : LiveList<Room>::All()) {
        // A model may lie in several rooms, such as in a wall they share, and one that shows it is
        // enough to draw it.
        if (!Holds(*room, low, high))
            continue;
        isInside = true;
        const auto found = seen.find(room);
        if (found == seen.end())
            continue;
        if (!covered) {
            // What moves has a soft shade under it, which reaches a little beyond its feet.
            const Vec3 shade = renderer.Object().IsStatic() ? Vec3(0) : Vec3(0.5f, 0, 0.5f) * (high - low);
            covered = FrameOf(low - shade, high + shade);
        }
        if (!covered->Within(found->second).IsEmpty())
            return false;
    }
    // Still false if no room holds the whole box, so a model that stands partly outside is drawn.
    return isInside;
}

RoomSight::Frame RoomSight::FrameOf(Vec3 low, Vec3 high) const
{
    // Starts inside out, so that the first corner sets both ends.
    Frame frame{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const Vec4 clip = view.worldToClip * Vec4(point, 1);
        // Dividing by such a w would put the corner in a false place, so the box counts as
        // covering the whole picture.
        if (clip.w <= 0)
            return {};
        const Vec2 place = Vec2(clip) / clip.w;
        frame.low = glm::min(frame.low, place);
        frame.high = glm::max(frame.high, place);
    }
    return frame;
}
