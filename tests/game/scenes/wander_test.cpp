/*
 * Plays the shipped forest with random key presses and checks after each of them that the mouse is
 * still in the world. The test gathers the colliders by object name, sets the mouse down near one
 * of each name in turn, mashes keys for five seconds and then gives it 60 more to get away.
 * Places, keys and durations are drawn from one generator with a fixed seed, and secondsPlayed,
 * which Mash alone advances, is the clock that ends both the mashing and the test.
 */
#include "engine/graphics/terrain/terrain.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/system/input.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/tutorial/auxiliary_iuc_panel.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// Plays the forest as a toddler would.
class Wanderer {
public:
    /// The help pages would stop the clock.
    Wanderer() { game.The<AuxiliaryIUCPanel>().SetEnabled(false); }

    /// Puts the mouse down a little way from something solid, facing it.
    void StartNear(const Collider& obstacle)
    {
        const Aabb bounds = obstacle.Bounds();
        const Vec3 edge = bounds.ClosestPoint({random.Range(60.0f, 590.0f), 0, random.Range(60.0f, 590.0f)});
        // The height comes from the terrain because the random point was given a height of 0. If
        // no walkable point is found, the mouse is placed where it already stands.
        const Vec3 start = Navigation::NearestPoint({edge.x, GroundAt(edge), edge.z}, 30).value_or(Mouse());
        // The heading is measured from the z axis, so a way of (1, 0, 0) gives 90 degrees.
        const Vec3 way = bounds.ClosestPoint(obstacle.Position()) - start;
        game.Run(fmt::format("place {} {} {} {}", start.x, start.y, start.z, glm::degrees(std::atan2(way.x, way.z))));
    }

    /// Holds some keys for a moment.
    void Mash()
    {
        constexpr std::pair<const char*, float> chances[] = {{"W", 0.85f}, {"S", 0.08f},    {"A", 0.2f}, {"D", 0.2f},
                                                             {"V", 0.1f},  {"Space", 0.3f}, {"E", 0.2f}, {"R", 0.05f}};
        for (const auto& [key, chance] : chances) {
            if (random.Value() < chance)
                Keys::Press(key);
        }
        const float seconds = random.Range(0.1f, 1.2f);
        game.Wait(seconds);
        secondsPlayed += seconds;
        DeviceInput::ReleaseAll();
        game.Frame();
    }

    bool IsInTheWorld() const
    {
        const Vec3 at = Mouse();
        if (!HasAny(Managers::player->CurLocation(), Locations::outside))
            return at.y > Scenes::Find("BurrowSpawn")->Position().y - 1;
        // The half unit below the ground allows for small differences between the feet and the
        // terrain.
        return at.x > 45 && at.x < 605 && at.z > 45 && at.z < 597 && at.y > GroundAt(at) - 0.5f;
    }

    static Vec3 Mouse() { return Managers::player->playerGO->Position(); }
    static float GroundAt(Vec3 place) { return Terrain::Active()->HeightAt(place.x, place.z); }

    float secondsPlayed = 0;
    ShippedGame game{"ForestSummer"};
    RandomSource random{1};
};

TEST(Wandering, TenMinutesOfRandomKeysNeverLoseOrTrapTheMouse)
{
    Wanderer player;
    // Each kind of thing gets as many visits as the next, however many of it there are.
    std::map<std::string, std::vector<Ref<Collider>>> kinds;
    for (const char* group : {"Scenery", "Walls"}) {
        for (const Ref<Collider>& obstacle : Scenes::Find(group)->GetComponentsInChildren<Collider>())
            kinds[obstacle->Object().Name()].push_back(obstacle);
    }

    // The clock is read between rounds, so a round that has begun still visits all the kinds.
    while (player.secondsPlayed < 600) {
        for (const auto& [kind, ofKind] : kinds) {
            player.StartNear(*ofKind[player.random.Range(0, static_cast<int>(ofKind.size()))]);
            const auto mashFor = [&](float seconds, const std::function<bool()>& isDone) {
                for (const float end = player.secondsPlayed + seconds; player.secondsPlayed < end && !isDone();) {
                    player.Mash();
                    ASSERT_TRUE(player.IsInTheWorld()) << "after meeting " << kind;
                }
            };
            mashFor(5, [] { return false; });
            // Taken after the first mashing, so the mouse has to get away from wherever that has
            // wedged it.
            const Vec3 from = Wanderer::Mouse();
            const auto gotAway = [&] { return Distance(from, Wanderer::Mouse()) > 15; };
            mashFor(60, gotAway);
            ASSERT_TRUE(gotAway()) << fmt::format("stuck by {} at {} {} {}", kind, from.x, from.y, from.z);
        }
    }
}

} // namespace
