/*
 * Queues what is reported of keys and touches and hands it to the game frame by frame. Reports
 * only line up until `DeviceInput::BeginFrame` applies them in order. One that would hide an
 * earlier event from the game waits for a later frame, and all behind it in its queue wait too.
 */
#include "engine/system/input.h"

#include "engine/scene/process_state.h"
#include "engine/system/error.h"

#include <algorithm>
#include <deque>
#include <set>

#include <string>
#include <vector>

namespace {

struct Keyboard {
    struct Report {
        std::string key;
        bool isDown;
    };

    void BeginFrame()
    {
        wentDown.clear();
        // For A down, A up, B down, this frame takes only the first; the next takes the other two.
        for (; !reports.empty(); reports.pop_front()) {
            const auto& [key, isDown] = reports.front();
            if (wentDown.contains(key))
                break; // What follows a press waits, so that the press is seen.
            // Another press of a key that is already held does not count as going down.
            if (!isDown)
                held.erase(key);
            else if (held.insert(key).second)
                wentDown.insert(key);
        }
    }

    std::deque<Report> reports;
    std::set<std::string, std::less<>> held, wentDown;
};

struct TouchScreen {
    void BeginFrame()
    {
        // The game has had a frame to see these end. They go before new reports are applied, so
        // that their ids can begin again.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vec2(0);
        }
        while (!reports.empty() && TryApply(reports.front()))
            reports.pop_front();
    }

    /// False when the report has to wait: a touch begins and ends in frames of their own.
    bool TryApply(const Touch& report)
    {
        const auto touch = std::ranges::find(touches, report.id, &Touch::id);
        // A move or an end without a touch is dropped. It still counts as applied, or it would
        // block the queue for good.
        if (touch == touches.end()) {
            if (report.phase == TouchPhase::Began)
                touches.push_back(report);
            return true;
        }
        // Began, Moved and Ended reported at once take two frames: the first shows Began, the
        // second Ended with the whole movement in its delta.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
            return false;
        // Several moves in one frame add up.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        touch->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        return true;
    }

    std::deque<Touch> reports;
    std::vector<Touch> touches;
    Vec2 size{1280, 720};
};

ProcessWide<Keyboard> keyboard;
ProcessWide<TouchScreen> screen;

float Either(std::string_view key, std::string_view otherKey)
{
    return Keys::IsHeld(key) || Keys::IsHeld(otherKey) ? 1.0f : 0.0f;
}

} // namespace

bool Keys::WentDown(std::string_view key)
{
    return keyboard->wentDown.contains(key);
}

bool Keys::IsHeld(std::string_view key)
{
    return keyboard->held.contains(key);
}

// Two keys for the same direction count once, and opposite ones cancel out to 0.
float Keys::Axis(std::string_view axis)
{
    if (axis == "Horizontal")
        return Either("D", "Right") - Either("A", "Left");
    if (axis == "Vertical")
        return Either("W", "Up") - Either("S", "Down");
    throw Error("There is no axis named " + std::string(axis));
}

void Keys::Press(std::string_view key)
{
    keyboard->reports.push_back({std::string(key), true});
}

void Keys::Release(std::string_view key)
{
    keyboard->reports.push_back({std::string(key), false});
}

// The span holds only until the next `BeginFrame`, which adds and removes touches.
std::span<Touch> Touches::All()
{
    return screen->touches;
}

void Touches::Begin(int id, Vec2 position)
{
    screen->reports.push_back({id, TouchPhase::Began, position});
}

void Touches::Move(int id, Vec2 position)
{
    screen->reports.push_back({id, TouchPhase::Moved, position});
}

void Touches::End(int id, Vec2 position)
{
    screen->reports.push_back({id, TouchPhase::Ended, position});
}

Vec2 Screen::Size()
{
    return screen->size;
}

void Screen::SetSize(Vec2 size)
{
    // At least 1 each way, so that a size of 0 never reaches those who divide by it.
    screen->size = glm::max(size, Vec2(1));
}

void DeviceInput::BeginFrame()
{
    keyboard->BeginFrame();
    screen->BeginFrame();
}

// Drops what is still waiting, then queues an end for all that is held, so the game sees the
// releases at the next `BeginFrame`. Clearing comes first, or a waiting press could be applied
// ahead of them. The loops may walk `held` and `touches` because `Release` and `End` only add to
// the queues.
void DeviceInput::ReleaseAll()
{
    keyboard->reports.clear();
    for (const std::string& key : keyboard->held)
        Keys::Release(key);
    screen->reports.clear();
    for (const Touch& touch : screen->touches)
        Touches::End(touch.id, touch.position);
}
