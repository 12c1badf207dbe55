// The commands that get the mouse somewhere.

#include "drive/driver.h"
#include "drive/thumb.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/system/error.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/hud/joystick.h"

#include <algorithm>

namespace {

using Arguments = DriverCommand::Arguments;

// Throws instead of returning null, so callers can use the result directly. They ask again each
// time rather than keep the reference across frames, in which the player may go away.
SceneObject& Player()
{
    if (!Managers::player || !Managers::player->playerGO)
        throw Error("there is no player");
    return *Managers::player->playerGO;
}

/// A target's origin may be a little above or below what it stands on.
Vec3 Footing(Vec3 place)
{
    // The ray starts 1 above the place and is 4 long, so it finds ground from 1 above to 3 below.
    // For a place at height 2 it searches from 3 down to -1. Without a hit the place stays as it
    // was.
    const auto ground = Physics::Raycast(place + worldUp, -worldUp, 4, LayerMask::Of({"Terrain", "Floor"}));
    return ground ? ground->point : place;
}

std::string Place(Driver& driver, const Arguments& arguments)
{
    // The command table accepts 1 to 4 words: one is a target, three a position, four a position
    // with a yaw. Two fit none of these.
    if (arguments.size() == 2)
        throw Error("give a target, or three numbers");
    SceneObject& player = Player();
    // Only a target is moved onto the ground. Numbers are used exactly as given.
    const Vec3 place = arguments.size() == 1 ? Footing(driver.Target(arguments[0]).Position())
                                             : Vec3(arguments.Number(0), arguments.Number(1), arguments.Number(2));
    // Without a yaw the player keeps its heading. Any tilt is lost either way, since the new
    // rotation turns about the vertical alone.
    const float yaw = arguments.size() == 4 ? arguments.Number(3) : EulerAngles(player.Rotation()).y;
    player.SetPose(place, AngleAxis(yaw, worldUp));
    // Raised after the pose is set, so that listeners find the player already in its new place.
    player.GetComponent<PlayerTeleporter>()->TeleportEvent.Raise();
    driver.Wait(0.1f); // for the triggers there to notice
    return {};
}

/// Steers the mouse along a path to an object.
class Walk {
public:
    Walk(Driver& game, SceneObject& destination)
        : driver(game)
        , target(destination)
        , name(destination.Path())
        , goal(destination.Position())
    {
    }
    // A copy's destructor would let go of the controls while the original is still steering.
    Walk(const Walk&) = delete;
    // Also covers an exception out of `Run`, which would otherwise leave the player walking during
    // later commands.
    ~Walk() { Stop(); }

    void Run()
    {
        float shortest = std::numeric_limits<float>::max();
        int framesWithoutProgress = 0;
        while (true) {
            const NavPath path = Plan();
            const float left = path.Length();
            if (left < arrivalDistance)
                break;
            // Only a path more than half a unit shorter than the best so far counts as progress.
            // Swaying or circling in front of an obstacle therefore does not reset the count.
            if (left < shortest - 0.5f) {
                shortest = left;
                framesWithoutProgress = 0;
            }
            framesWithoutProgress += framesPerPlan;
            if (framesWithoutProgress > patience)
                throw Error("the mouse is stuck on its way to " + name);
            // A jump gets it off whatever it has climbed by mistake.
            if (framesWithoutProgress % (patience / 4) == 0)
                Oskren::Input::isJumpPressed = true;
            Follow(path);
        }
        // A short remaining path is not proof of arrival, because a path may end short of the
        // goal.
        if (!IsWithinReach())
            throw Error("no path leads to " + name);
        Stop();
        driver.Wait(0.1f);
    }

private:
    static constexpr float arrivalDistance = 0.8f;
    static constexpr int framesPerPlan = 3;
    // 480 frames, with a jump at 120, 240, 360 and 480 of them without progress, and the error at
    // 483. `framesPerPlan` must divide a quarter of this, or `Run` would step over some of those
    // jumps.
    static constexpr int patience = 8 * Driver::framesPerSecond;

    /// Straight there when the mouse is off the navigation mesh, or the scene has none.
    NavPath Plan()
    {
        // Once the object is gone, the walk goes on to its last known position.
        if (target) // it may move, or be collected on the way
            goal = target->Position();
        NavPath path = Navigation::FindPath(Player().Position(), goal, {.jumpsLinks = false});
        if (path.status == PathStatus::Invalid)
            path.corners = {Player().Position(), Footing(goal)};
        return path;
    }

    // Heads for the first corner more than 0.4 from the start, since one almost underfoot gives no
    // steady direction. With corners 0.3 and 5 away it takes the second. If none qualifies, the
    // search ends on the last corner. The path needs at least two corners, which holds because
    // `Run` stops at shorter paths than `arrivalDistance`.
    void Follow(const NavPath& path)
    {
        const auto ahead = std::find_if(path.corners.begin() + 1, path.corners.end() - 1, [&](Vec3 corner) {
            return Distance(corner, path.corners.front()) > arrivalDistance / 2;
        });
        for (int frame = 0; frame < framesPerPlan; ++frame) {
            // Worked out anew each frame, because the player moves while the corner stays the
            // same.
            Steer(AxesTowards(Player(), *ahead));
            driver.Frame();
        }
    }

    void Steer(Vec2 axes)
    {
        if (hasJoystick)
            return thumb.Push(axes);
        Oskren::Input::SetHorAxis(axes.x);
        Oskren::Input::SetVertAxis(axes.y);
    }

    void Stop()
    {
        if (hasJoystick)
            thumb.Lift();
        else
            Steer(Vec2(0));
    }

    bool IsWithinReach() const
    {
        // Large objects can have their origin farther away than this, so touching distance to any
        // collider inside the target counts as well.
        constexpr float reach = 3;
        const auto isTarget = [&](const Ref<Collider>& near) { return target && near->Object().IsInside(*target); };
        return Distance(Player().Position(), goal) < reach
            || std::ranges::any_of(Physics::OverlapSphere(Player().Position(), reach, LayerMask::All()), isTarget);
    }

    Driver& driver;
    Thumb thumb;
    /// A sketch may have no interface.
    bool hasJoystick = Scenes::FindComponent<JoystickScript>(Inactive::Include) != nullptr;
    Ref<SceneObject> target;
    // Kept as text, so that errors can name the target even after it is gone.
    std::string name;
    Vec3 goal;
};

std::string WalkTo(Driver& driver, const Arguments& arguments)
{
    Walk(driver, driver.Target(arguments[0])).Run();
    return {};
}

const DriverCommand commands[] = {
    {"place TARGET | X Y Z [YAW]", 1, 4, Place},
    {"walk-to TARGET", 1, 1, WalkTo},
};

} // namespace
