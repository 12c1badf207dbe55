/*
 * Steers the mouse to things in the world, one frame at a time. WalkTo first takes the mouse
 * through a door if the goal lies on the other side, then a Walk covers the rest. The Walk plans
 * its path again at intervals, heads for one corner after another and tries jumps and wriggles
 * when it gets no nearer. It ends normally on arrival; otherwise it throws an Interruption or
 * shuns the goal and gives the errand up. The joystick is set through HeadFor or Push, each of
 * which also runs the frame.
 */
#include "drive/autoplay/walking.h"

#include "engine/navigation/nav_surface.h"
#include "game/player/player_teleporter.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/burrow/storage.h"
#include "game/world/places/teleport.h"

#include <fmt/format.h>

namespace Autoplay {

namespace {

// Leaves height out, because the corners of a path need not be at the height of the mouse.
float FlatDistance(Vec3 a, Vec3 b)
{
    return Length(ProjectOnPlane(a - b, worldUp));
}

/// A walk to a thing on the same side of the burrow's door.
class Walk {
public:
    Walk(Bot& walker, const Component& destination, Wary wariness)
        : bot(walker)
        , thing(destination)
        , wary(wariness)
    {
    }

    // The condition is tested before each frame, so a walk whose end already holds moves nothing.
    // With an empty condition the walk ends on arrival.
    void Until(const Bot::Condition& isThere)
    {
        for (int frame = 0; !(isThere && isThere()); ++frame) {
            // The thing may vanish during any frame, so this comes before everything that asks for
            // its position.
            if (!thing || !thing->IsLive())
                throw Interruption();
            // Frame 0 plans too, so there is a path before HasArrived and NextCorner read it.
            if (frame % framesPerPlan == 0)
                Plan();
            if (HasArrived())
                return Arrive(isThere);
            HeadFor(bot, NextCorner(), true);
        }
    }

private:
    // Together these set the patience of a walk. At 15 frames to a plan, 5 plans without progress
    // bring a jump after 75 frames and 12 bring a wriggle after 180.
    static constexpr int framesPerPlan = 15;
    static constexpr int plansBeforeJumping = 5;
    static constexpr int plansBeforeWriggling = 12;
    static constexpr int mostWriggles = 5;

    void Plan()
    {
        if (wary == Wary::Yes)
            MindAttacker();
        path = Navigation::FindPath(Mouse().Position(), thing->Position(), {.jumpsLinks = false});
        // Without a usable path the mouse heads straight for the thing. Two corners are the least
        // that the rest can work with, since corner 0 is the start and the walk begins with corner
        // 1.
        if (path.corners.size() < 2)
            path.corners = {Mouse().Position(), thing->Position()};
        corner = 1;
        WatchProgress();
    }

    /// Running on is a way to flee too, while there is far to go.
    void MindAttacker()
    {
        const Ref<AIBrain> attacker = Attacker();
        if (!attacker)
            return;
        // A fight that can be won is left to another errand, so the walk just stops. Otherwise the
        // mouse runs on, unless the goal is nearer than 30 or its health is under half; then the
        // goal is shunned as well, so that it is not chosen again at once.
        if (CanBeat(*attacker))
            throw Interruption();
        if (Distance(Mouse().Position(), thing->Position()) < 30 || Managers::player->curHealthPercent < 0.5f) {
            bot.senses.Shun(thing->Position());
            throw Interruption();
        }
    }

    void WatchProgress()
    {
        const float left = path.Length();
        const bool hasThingMoved = Distance(std::exchange(lastGoal, thing->Position()), thing->Position()) > 0.2f;
        // Progress means more than one unit less than the best so far: after 20, a path of 19.5
        // counts as idle and one of 18.9 does not. When the thing has moved, the old best says
        // nothing, so counting starts afresh.
        if (left < shortest - 1 || hasThingMoved) {
            shortest = left;
            idlePlans = 0;
        } else if (++idlePlans == plansBeforeJumping) {
            bot.hands.Tap("JumpButton");
        } else if (idlePlans == plansBeforeWriggling) {
            Wriggle();
        }
    }

    /// Backs away and leaps off to one side, further and to the other side each time.
    void Wriggle()
    {
        // Five wriggles are made, and the sixth call gives up. The last push grows from 20 frames
        // to 100, and odd ones go to the left axis, even ones to the right.
        if (++wriggles > mostWriggles)
            Abandon("stuck");
        if (wriggles == 1)
            bot.Note("snag", "on the way to " + thing->Object().Name());
        const float side = wriggles % 2 == 0 ? 1.0f : -1.0f;
        Push({0, -1}, 20);
        Push({side, 0}, 25);
        bot.hands.Tap("JumpButton");
        Push({0, 1}, 20 * wriggles);
        // The mouse has left its old place, so the next plan must set a new best length. Otherwise
        // a detour would count as standing still.
        shortest = std::numeric_limits<float>::max();
        idlePlans = 0;
    }

    void Push(Vec2 axes, int frames)
    {
        for (; frames > 0; --frames) {
            bot.hands.Steer(axes);
            bot.Frame();
        }
    }

    Vec3 NextCorner()
    {
        // Passes several close corners in one go but stops at the last, so the index stays valid.
        while (corner + 1 < path.corners.size() && FlatDistance(Mouse().Position(), path.corners[corner]) < 0.5f)
            ++corner;
        return path.corners[corner];
    }

    bool HasArrived() const
    {
        return corner + 1 == path.corners.size() && FlatDistance(Mouse().Position(), path.corners.back()) < 0.6f;
    }

    void Arrive(const Bot::Condition& isThere)
    {
        // Things that were far away take a moment to grow back.
        if (isThere && !bot.Await(isThere, 2.5f))
            Abandon("out of reach");
    }

    // A thing that has vanished is no failure of the errand, so it ends as an Interruption without
    // shunning. GiveUp must not return, as this function promises.
    [[noreturn]] void Abandon(const std::string& mishap)
    {
        if (!thing || !thing->IsLive())
            throw Interruption();
        const Vec3 goal = thing->Position();
        bot.senses.Shun(goal);
        bot.GiveUp(mishap, fmt::format("{} at {:.1f} {:.1f} {:.1f}", thing->Object().Name(), goal.x, goal.y, goal.z));
    }

    Bot& bot;
    Ref<const Component> thing;
    Wary wary;
    NavPath path;
    size_t corner = 1;
    Vec3 lastGoal{0};
    float shortest = std::numeric_limits<float>::max();
    int idlePlans = 0;
    int wriggles = 0;
};

void PassDoorTo(Bot& bot, Vec3 place, Wary wary)
{
    const Ref<Teleport> door = bot.senses.DoorBetween(Mouse().Position(), place);
    if (!door)
        return;
    // Nearness alone does not do: the game must also allow the teleport before the button is
    // pressed.
    Walk(bot, *door, wary).Until([&] {
        return Own<PlayerTeleporter>().CanTeleport() && Distance(Mouse().Position(), door->Position()) < 5;
    });
    // The side is noted before the press, and the passage is done when it has changed. This serves
    // both ways through a door.
    bot.Do("TeleportButton", [wasOutside = IsOutside()] { return IsOutside() != wasOutside; });
}

} // namespace

void WalkTo(Bot& bot, const Component& thing, const Bot::Condition& isThere, Wary wary)
{
    // Made before the door is passed, so that it holds the thing by a Ref meanwhile and Until can
    // notice if it has gone. Planning waits for Until, when the mouse is on the right side.
    Walk walk(bot, thing, wary);
    PassDoorTo(bot, thing.Position(), wary);
    walk.Until(isThere);
}

void HeadFor(Bot& bot, Vec3 place, bool advance)
{
    const Vec2 axes = AxesTowards(Mouse(), place);
    // A mouse that stops on a wall to turn drops off it, so there it turns as it climbs, as a thumb would.
    const bool isOnWall = Angle(Mouse().Up(), worldUp) > 60;
    bot.hands.Steer({axes.x, advance ? (isOnWall ? 1 : axes.y) : 0});
    bot.Frame();
}

void GoOutside(Bot& bot)
{
    // Straight above the burrow stands its front door.
    PassDoorTo(bot, Mouse().Position() * Vec3(1, 0, 1), Wary::Yes);
}

void GoInside(Bot& bot, Wary wary)
{
    // The storage lies at the burrow's depth, so it counts as inside. When the mouse is inside
    // already, no door is found and nothing happens.
    PassDoorTo(bot, bot.senses.Fixtures<Storage>().at(0)->Position(), wary);
}

void CrossOver(Bot& bot)
{
    WalkTo(bot, *bot.senses.Fixtures<SceneChangeTrigger>().at(0),
           [] { return Own<PlayerTeleporter>().CanChangeScene(); });
    // The condition is that the scene change has begun, not that the new scene is ready.
    bot.Do("SceneChangeGroup", Scenes::IsChanging);
}

} // namespace Autoplay
