/*
 * Checks how the animal population is kept up: where animals are put, how many live at a given
 * player level, and whether they get about without sticking or leaving the ground. The first tests
 * use a small world described in text, with rules narrow enough to predict each animal's kind and
 * home. The parameterised ones run on shipped scenes: one tries every leap, the other simulates an
 * hour in which the mouse visits one animal after another while a watcher keeps the last place and
 * time of each.
 */
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "game/core/managers.h"
#include "game/player/damage_taker.h"
#include "game/player/player_manager.h"
#include "game/wildlife/ai_brain.h"
#include "game/wildlife/ai_manager.h"
#include "game/wildlife/ai_spawner.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

// Level 1 allows one spider, level 2 exactly three animals. Cats head the second list with room
// for 50, but no habitat takes them, so the places must go to the spider and two rats. The fourth
// North zone hangs at y = 50, with no ground under it.
const std::string twoDens = R"(
Navigation: { NavSurface: { bake: { cellSize: 1 } } }
Wildlife:
  extends: Wildlife
  AISpawner:
    aiBalance:
      - { maxPlayerLvl: 1, minAICount: 1, maxAICount: 1, aiList: [{ type: Spider, maxCount: 1 }] }
      - { minPlayerLvl: 2, maxPlayerLvl: 2, minAICount: 3, maxAICount: 3,
          aiList: [{ type: Cat, maxCount: 50 }, { type: Spider, maxCount: 1 }, { type: Rat, maxCount: 2 }] }
  children:
    Habitats:
      children:
        East: { extends: Habitat, with: { kinds: [Spider], radius: 2, zones: [[40, 0, 0], [60, 0, 0]] } }
        West: { extends: Habitat, with: { kinds: [Spider], radius: 2, zones: [[-40, 0, 0], [-60, 0, 0]] } }
        North:
          extends: Habitat
          with: { kinds: [Rat], radius: 5, zones: [[0, 0, 60], [9.9, 0, 60], [-10, 0, 60], [0, 50, 60]] }
)";

void Kill(AIBrain& animal)
{
    animal.GetComponent<DamageTaker>()->TakeDamage(nullptr, 1e6f, true);
}

/// Looks at every living animal now and then, and fails for one that leaves the ground or stops getting anywhere.
class Ranger {
public:
    void Inspect(AIBrain& animal)
    {
        const Vec3 at = animal.Position();
        // try_emplace stores a sighting at the first look only; later looks get the old one back,
        // so the distance is measured from where the animal last made progress.
        Sighting& last = sightings.try_emplace(&animal, at, Time::Now()).first->second;
        NavAgent& agent = *animal.GetComponent<NavAgent>();
        // The clock restarts after a move of more than 2 units, and also while the animal attacks
        // or its agent is off, since it then has cause to stand still.
        if (Distance(at, last.place) > 2 || animal.State() == AIBrain::AI_State::ATTACK || !agent.IsEnabled())
            last = {at, Time::Now()};
        const auto where = testing::Message() << animal.Object().Name() << " at " << at.x << ' ' << at.y << ' ' << at.z;
        EXPECT_LT(Time::Now() - last.time, 60) << where;
        // An animal on a link is in mid-leap, so the ground check would wrongly fail it.
        if (agent.IsEnabled() && !agent.IsOnLink()) {
            // Both probes reach 0.8 below the animal's position: the sphere goes 1.5 down from 1
            // above and adds its radius of 0.3, the ray goes 1 down from 0.2 above. Either hit is
            // enough, so a narrow ledge or an uneven edge still counts as ground.
            EXPECT_TRUE(Physics::SphereCast(at + worldUp, 0.3f, -worldUp, 1.5f, NavSurface::Current()->layers)
                        || Physics::Raycast(at + worldUp * 0.2f, -worldUp, 1, NavSurface::Current()->layers))
                << where;
        }
    }

private:
    struct Sighting {
        Vec3 place;
        double time;
    };

    std::map<const AIBrain*, Sighting> sightings;
};

class WildlifeOf : public testing::TestWithParam<const char*> {};

} // namespace

TEST(Habitat, ZonesMustStandOnTheGroundAndAreVisitedInTurn)
{
    PlayerGame game(twoDens);
    EXPECT_EQ(game.CountLogged("Habitat zone: \"North->Zone\" not grounded. It will be destroyed "), 1);
    const auto& zones = game.The<Habitat>("North").Zones();
    ASSERT_EQ(zones.size(), 3u);
    // With radius 5, the zone 9.9 units away is a neighbour and the one 10 away is not.
    EXPECT_EQ(zones[0]->AdjacentZones(), std::vector{zones[1]});

    ZoneWeights weights(zones);
    EXPECT_EQ(weights.Draw(*zones[0], 0.5f), zones[0]);
    // The three zones start at 1/3 each. Lowering the first by 0.1 takes a tenth of its share,
    // 1/30, and zones[2] gains a third of that, 1/90. The middle draw, which gave zones[0] before,
    // now gives its neighbour.
    weights.Lower(zones[0], 0.1f);
    EXPECT_FLOAT_EQ(weights.Of(zones[0]), 1.0f / 3 - 1.0f / 30);
    EXPECT_FLOAT_EQ(weights.Of(zones[2]), 1.0f / 3 + 1.0f / 90);
    EXPECT_EQ(weights.Draw(*zones[0], 0.5f), zones[1]);
    EXPECT_EQ(weights.Draw(*zones[0], 1), zones[1]);
}

TEST(AISpawner, AnAnimalComesBackInTheQuietestHabitatAndLivesThere)
{
    PlayerGame game(twoDens);
    game.Wait(0.4f);
    AIBrain& spider = game.The<AIBrain>();
    const float firstHome = spider.Position().x;
    EXPECT_NEAR(std::abs(firstHome), 60, 3); // the zone farthest from the mouse
    game.Wait(20);
    Kill(spider);
    game.Wait(30);
    // The spider died on one side and must return on the other. The reference is still good
    // because the same AIBrain is used again, as the count of 1 with inactive ones included
    // confirms.
    EXPECT_NEAR(spider.Position().x, -firstHome, 6);
    EXPECT_EQ(Scenes::FindComponents<AIBrain>(Inactive::Include).size(), 1u);
}

TEST(AISpawner, ANewBandCountsTheLivingSkipsTheHomelessAndLetsHabitatsRest)
{
    PlayerGame game(twoDens);
    const auto& spawner = game.The<AISpawner>();
    game.Wait(30);
    EXPECT_EQ(spawner.LivingCount(), 1);
    LevelingData& leveling = Managers::player->levelingData;
    // Gaining exactly maxExp lifts the mouse to level 2 and its band of three. The spider already
    // there counts, and after 13 seconds just one rat has joined it, because North rests before
    // taking the second.
    leveling.ExpGain(leveling.maxExp);
    game.Wait(13);
    EXPECT_EQ(spawner.LivingCount(), 2);
    // Level 3 matches no band, yet the last one stays in force: the second rat still arrives.
    leveling.ExpGain(leveling.maxExp); // beyond the last band
    game.Wait(5);
    std::vector<AIType> kinds;
    for (const Ref<AIBrain>& animal : Scenes::FindComponents<AIBrain>())
        kinds.push_back(animal->Type());
    EXPECT_EQ(kinds, (std::vector{AIType::Spider, AIType::Rat, AIType::Rat}));
}

TEST(AIManager, ALevelOutsideEveryBandTakesTheNearest)
{
    TestGame game(withManagers);
    Managers::ai->aggroRanges = {{0.1f, 3, 5}, {0.2f, 5, 9}, {0.3f, 20, 30}};
    // Level 5 lies in two bands and the first wins. Level 12 is 3 above the second band and 8
    // below the third, so it takes 0.2; 17 is 3 below the third and takes 0.3.
    for (const auto& [level, aggro] : {std::pair(1, 0.1f), {5, 0.1f}, {6, 0.2f}, {12, 0.2f}, {17, 0.3f}, {99, 0.3f}}) {
        Managers::player->levelingData.curLevel = level;
        EXPECT_EQ(Managers::ai->CurCommonAggro(), aggro) << level;
    }
}

TEST_P(WildlifeOf, CanTakeEveryLeap)
{
    ShippedGame game(GetParam());
    const auto links = Scenes::FindComponents<NavLink>(Inactive::Include);
    // Without this, a scene with no links would pass the loop below untested.
    EXPECT_FALSE(links.empty());
    for (const Ref<NavLink>& link : links) {
        const Vec3 top = link->Position();
        // The route runs from the link's far end, turned into world space, back to its origin. A
        // path that stops short still has corners, so it is the last one that must come within 2
        // units.
        const NavPath path = Navigation::FindPath(link->Object().World().Apply(link->end), top);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_LT(Distance(path.corners.back(), top), 2) << link->Object().Path() << ' ' << top.x << ' ' << top.z;
    }
}

// The mouse calls on one animal after another, so that each is woken, may hunt it, and is now and then killed.
TEST_P(WildlifeOf, HoldsItsNumbersForAnHourAndNobodySticksOrFlies)
{
    ShippedGame game("Menu");
    // Set in the menu, before the scene loads, so that its spawner starts out with the level 50
    // band.
    Managers::player->levelingData.curLevel = 50;
    game.GoTo(GetParam());
    game.Target("Interface").SetActive(false);
    // Ten frames of 0.1 make one second. The needs are refilled at the start of each pass, so the
    // mouse does not starve or freeze during the hour.
    const auto pass = [&game](int seconds) {
        PlayerManager& player = *Managers::player;
        player.curHealthPercent = player.curSatietyPercent = player.curCheerfulPercent = player.curHeatPercent = 1;
        for (int frame = 0; frame < seconds * 10; ++frame) {
            Time::SetScale(1); // whichever window would stop the clock
            game.GetEngine().Frame(0.1f);
        }
        game.Frame();
    };
    pass(60);
    const auto& spawner = game.The<AISpawner>();
    const AISpawner::AIBalance& band = *spawner.CurAIBalance();

    Ranger ranger;
    const double start = Time::Now();
    // 45 visits of 16 looks, 5 seconds apart, come to 3600 seconds, the figure checked at the end.
    // The loop stops at the first failure instead of repeating it.
    for (size_t visit = 0; visit < 45 && !HasFailure(); ++visit) {
        const auto animals = Scenes::FindComponents<AIBrain>();
        AIBrain& host = *animals[visit % animals.size()];
        const Vec3 near = Navigation::NearestPoint(host.Position() + Vec3(6, 0, 6), 30).value();
        Managers::player->playerGO->SetPosition(near + worldUp);
        for (int look = 0; look < 16; ++look) {
            pass(5);
            for (const Ref<AIBrain>& animal : Scenes::FindComponents<AIBrain>())
                ranger.Inspect(*animal);
            EXPECT_GE(spawner.LivingCount(), band.minAICount);
            EXPECT_LE(spawner.LivingCount(), band.maxAICount);
        }
        // The first three hosts are spared. After a later kill, the next count comes one pass of 5
        // seconds on and must be within the band again.
        if (visit > 2)
            Kill(host);
    }
    EXPECT_GE(Time::Now() - start, 3600);
    // Dead animals are used again, so the number of objects, too, may not grow beyond the band's
    // maximum.
    EXPECT_LE(game.Target("Animals").ChildCount(), band.maxAICount);
    EXPECT_EQ(game.CountLogged("not grounded"), 0);
}

// The scene name becomes the test's suffix, so it may hold only characters that GoogleTest accepts
// in names.
INSTANTIATE_TEST_SUITE_P(Scenes, WildlifeOf, testing::Values("ForestSummer", "ForestWinter", "House"),
                         [](const auto& scene) { return std::string(scene.param); });
