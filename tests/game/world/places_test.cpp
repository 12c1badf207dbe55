/*
 * Checks what changes with the mouse's place: which rooms are shown, the light and materials
 * indoors and out, areas that stay explored, and the turn of the seasons. The tests walk one world
 * through a list of places or build a new one for each case. Where something must last, the world
 * is saved and restarted before the last checks.
 */
#include "engine/graphics/lighting.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/collider.h"
#include "game/player/player_teleporter.h"
#include "game/world/items/item.h"
#include "game/world/places/explore_area.h"
#include "game/world/places/teleport.h"
#include "game/world/season_manager.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

namespace {

using enum LocationType;

TEST(VisibilityZones, ShowWhatTheCurrentZonesListAndKeepTheLastOneLeft)
{
    SmallWorld world(R"(
Rooms: { children: { A: {}, B: {}, C: {}, Shared: {} } }
ZoneA: { extends: VisibilityZone, at: [20, 0, 0], with: { shows: [A, Shared] } }
ZoneB: { extends: VisibilityZone, at: [30, 0, 0], with: { shows: [B, Shared] } }
ZoneC: { extends: VisibilityZone, at: [90, 0, 0], with: { shows: [C] } }
Door: { extends: Teleport, at: [0, 0, 50], with: { to: ZoneC, zones: [ZoneC] } })");
    // Joins the names of the active rooms in scene order, so a single string tells the whole
    // state.
    const auto shown = [&] {
        std::string names;
        for (const SceneObject* room : world.Target("Rooms").Children())
            names += room->IsActive() ? room->Name() : "";
        return names;
    };
    // At 25 the mouse is in zones A and B at once and sees the rooms of both. At 60 and at 0 it is
    // in none, and the rooms of the zone it left last stay shown instead of everything going dark.
    const std::pair<float, const char*> walk[] = {
        {20, "AShared"}, {25, "ABShared"}, {30, "BShared"}, {60, "BShared"},
        {30, "BShared"}, {25, "ABShared"}, {20, "AShared"}, {0, "AShared"},
    };
    for (const auto& [x, expected] : walk) {
        world.MoveTo({x, 0, 0});
        EXPECT_EQ(shown(), expected) << "at " << x;
    }
    // The teleport names its own zones, and these replace what was shown before: Shared goes too,
    // since ZoneC does not list it.
    world.The<PlayerTeleporter>().Teleporting(&world.The<Teleport>());
    EXPECT_EQ(shown(), "C");
}

TEST(Environment, FollowsTheMouseIntoTheBurrowAndOut)
{
    SmallWorld world(R"(
Light: { Lighting: {} }
Arrows: HelpArrows
Snack: Corn
Look:
  extends: Environment
  with: { sky: summer }
  TeleportEnviromentSetting:
    itemInsideMaterials: [{ type: Corn, mat: glowing }]
    itemOutsideMaterials: [{ type: Corn, mat: polished }])");
    Item& acorn = world.The<Item>();
    acorn.Pick(world.Mouse());
    // The order matters for the arrows. They are shown in the burrow until the mouse has been
    // outside, so the lobby has them on the first visit and not on the second.
    const struct {
        LocationType location;
        bool isOutside, areArrowsShown;
    } walk[] = {
        {ForestHole_Lobby, false, true},
        {ForestHole_Storage, false, true},
        {Forest, true, false},
        {ForestHole_Lobby, false, false},
    };
    for (const auto& [location, isOutside, areArrowsShown] : walk) {
        world.Enter(location);
        EXPECT_EQ(Lighting::Current()->fog, isOutside);
        EXPECT_EQ(Lighting::Current()->sky.Name(), isOutside ? "summer" : "");
        EXPECT_EQ(acorn.Rend().GetMaterial().Name(), isOutside ? "polished" : "glowing");
        // An inactive object has to be included in the search, or the arrows could not be found
        // once they are hidden.
        EXPECT_EQ(world.Target("Arrows", Inactive::Include).IsActive(), areArrowsShown);
    }
    // The acorn is destroyed in the lobby, where it glows, and must get its outside material back.
    acorn.SelfDestroy();
    EXPECT_EQ(acorn.Rend().GetMaterial().Name(), "polished");
}

TEST(ExploreArea, IsExploredOnceAndForAll)
{
    SmallWorld world("Pantry: { extends: ExploreArea, with: { id: HouseArea2 } }");
    EXPECT_TRUE(world.The<Collider>("Pantry").IsEnabled());
    world.The<ExploreArea>().Explore();
    world.SaveAndRestart();
    EXPECT_FALSE(world.The<Collider>("Pantry").IsEnabled());
    EXPECT_TRUE(Managers::player->exploredAreas[ExploreAreaId::HouseArea2]);
}

TEST(Seasons, TurnAtASleepInABedroomOnceTheirTimeIsUp)
{
    // At level 10 an age of 899 is too early and 1199 is enough, while at level 11 899 already is.
    // The last two cases have age and level enough but fail for sleeping in the lobby and for
    // seasons being switched off.
    const struct {
        bool enabled;
        int level;
        float age;
        LocationType where;
        bool turns;
    } cases[] = {
        {true, 10, 1199, ForestHole_Bedroom, true},  {true, 10, 899, ForestHole_Bedroom, false},
        {true, 11, 899, ForestHole_Bedroom, true},   {true, 11, 899, ForestHole_Lobby, false},
        {false, 11, 899, ForestHole_Bedroom, false},
    };
    for (const auto& [enabled, level, age, where, turns] : cases) {
        SmallWorld world("",
                         std::string("SeasonManager: { enableSeasons: ") + (enabled ? "true" : "false")
                             + ", winterForestScene: Snowfield }");
        // The winter scene has to exist before the mouse sleeps, since the turn loads it by name.
        Content::AddFile("scenes/Snowfield.yaml", "Snow: {}");
        int changes = 0;
        Managers::season->ChangeSeasonEvent.Subscribe(&world, [&] { ++changes; });
        Managers::player->levelingData.curLevel = level;
        Managers::season->curSeasonCoolodwn = age;
        world.Enter(where);
        world.Wait(2);
        world.Sleep();
        world.Wait(1);
        EXPECT_EQ(changes, turns ? 1 : 0);
        EXPECT_EQ(Scenes::ActiveName() == "Snowfield", turns);
        world.SaveAndRestart();
        EXPECT_EQ(Managers::season->curSeason, turns ? SeasonType::Winter : SeasonType::Summer);
    }
}

} // namespace
