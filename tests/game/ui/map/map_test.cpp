/*
 * Plays scripted scenes and checks what points the player to places: the map with its markers, the
 * marker at the edge of the screen, the heart of the sweetheart and the small icons by the
 * buttons. Scripts given to Run move the mouse and tap buttons, and the checks then read widgets
 * back from the running game. PlaceMarkedBy turns a marker's pixel into ground coordinates, so
 * that a marker can be compared with the scene position it stands for. Scenes are mostly built
 * from short YAML strings, with the shipped forest used for the pointer.
 */
#include "engine/graphics/camera.h"
#include "engine/system/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/core/text/locale.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

// The line break at the end is needed, because a test may append a scene entry that does not begin
// with one, as the puddle does.
constexpr const char* plainInterface = "Interface: { extends: GameInterface, children: { Tutorials: ~ } }\n";
// The order of the children gives the markers their numbers: Ahead is Hole1 and Aside is Hole3.
// Undug is inactive and NoEntrance is a plain Teleport, and both lie nearer to the origin than
// Ahead does, so a marker that picked either would be noticed.
constexpr const char* holes = R"(
Holes:
  tag: Hole
  children:
    Ahead: { extends: BurrowEntrance, at: [0, 0, 30], with: { to: Inside, location: ForestHole_Lobby } }
    Undug: { extends: BurrowEntrance, at: [0, 0, 10], active: false }
    Aside: { extends: BurrowEntrance, at: [130, 0, 65] }
    NoEntrance: { extends: Teleport, at: [0, 0, -8] }
)";

/// The x and z of the ground that a marker is drawn over.
Vec2 PlaceMarkedBy(const TestGame& game, const std::string& marker)
{
    // Inactive objects are included because a caller may already have closed the map window, as
    // hearts() does before Wife1 is measured.
    const WidgetFrame map = WidgetFrame::Of(game.Target("MapWindow/Map", Inactive::Include)).value();
    const Vec2 pixel = game.The<Rect>("MapWindow/" + marker).ScreenPosition();
    // Undoing the map's transform gives a point in the map's own box, and dividing by the box size
    // makes it a fraction of the map. The map spans 650 units of ground from its lowest corner, so
    // a fraction of (0.2, 0.1) is the place (130, 65).
    return (map.toScreen.Undo(pixel) - map.box.min) / map.box.Size() * 650.0f;
}

TEST(Map, ThePointerIsWhereTheMouseIsAndFacesItsWay)
{
    ShippedGame game("ForestSummer");
    game.SilenceHelp();
    game.Run("wait 0.5");
    // Each stroll goes on from where the last one ended, so both position and heading differ from
    // round to round.
    for (const char* stroll : {"key W 0.5", "key D 0.4\nkey W 0.5", "key A 1.2\nkey W 0.3"}) {
        game.Run(stroll + std::string("\ntap MapButton\nwait 0.3"));
        const SceneObject& mouse = game.Target("PlayerMove");
        EXPECT_LT(glm::distance(PlaceMarkedBy(game, "Pointer"), Vec2(mouse.Position().x, mouse.Position().z)), 0.5f);
        // The y axis of the pointer's transform is the way it points on the screen. Screen y
        // stands for ground z, so it goes into the third component before the angle to the mouse's
        // flattened forward direction is taken.
        const Vec2 pointsTo = WidgetFrame::Of(game.Target("Map/Pointer")).value().toScreen.yAxis;
        EXPECT_LT(Angle({pointsTo.x, 0, pointsTo.y}, ProjectOnPlane(mouse.Forward(), worldUp)), 3) << stroll;
        game.Run("tap Close");
    }
}

TEST(Map, MarksTheEntrancesThatAreDugAndIsOnlyForTheForest)
{
    PlayerGame game(plainInterface + std::string(holes));
    game.Run("tap MapButton\nwait 0.3");
    std::string marked;
    // Collects the numbers of the markers in view, so one comparison with "13" proves both that 1
    // and 3 are there and that 2, 4 and 5 are not.
    for (const char* slot : {"1", "2", "3", "4", "5"})
        marked += game.IsShown(std::string("Map/Hole") + slot) ? slot : "";
    EXPECT_EQ(marked, "13");
    EXPECT_LT(glm::distance(PlaceMarkedBy(game, "Hole3"), Vec2(130, 65)), 0.1f);

    game.Run("tap Close");
    game.The<PlayerTeleporter>().ChangeLoc(LocationType::ForestHole_Lobby);
    EXPECT_FALSE(game.IsShown("MapButton"));
}

TEST(EdgeMarkers, TheNearestEntranceIsMarkedWhileItLiesAheadOutside)
{
    PlayerGame game(plainInterface + std::string(holes));
    const Image& marker = game.The<Image>("HoleMarker");
    const Rect& rect = game.The<Rect>("HoleMarker");
    game.Wait(2);
    EXPECT_TRUE(marker.IsEnabled());
    // From the origin, Ahead is 30 away and Aside about 145, so the marker belongs over Ahead.
    EXPECT_LT(glm::distance(rect.ScreenPosition(), Vec2(Camera::Main()->WorldToScreen({0, 0, 30}))), 1);

    // Turned by 80 degrees, the mouse has the entrance out of view to the left but still less than
    // a right angle off, so the marker stays and is held at x 0.
    game.Run("place 0 0 0 80\nwait 1");
    EXPECT_TRUE(marker.IsEnabled());
    EXPECT_NEAR(rect.ScreenPosition().x, 0, 0.01f);
    // The left side of the box lies on the marker's own position, so its width extends into the
    // screen and not past the edge.
    EXPECT_NEAR(rect.LocalBox().min.x, 0, 0.01f) << "the whole marker is on the screen";

    game.Target("Ahead").SetPosition({0, 15, 30}); // so high that it is marked at the top of the screen
    game.Target("QuestArrow", Inactive::Include).SetActive(true); // as for a new player's first quest
    for (const int yaw : {-80, -45, 45, 80}) {
        game.Run("place 0 0 0 " + std::to_string(yaw) + "\nwait 1");
        // The box is taken in by one unit, so a panel that merely touches the marker does not
        // count as covered.
        const Box2 covered = WidgetFrame::Of(marker.Object()).value().ScreenBox().Inset(Vec2(1));
        for (const char* panel : {"Needs", "PauseButton", "QuestTracker", "QuestArrow"})
            EXPECT_FALSE(WidgetFrame::Of(game.Target(panel)).value().ScreenBox().Overlaps(covered)) << panel << yaw;
    }

    // At 100 degrees the entrance is past the right angle and counts as behind, so the marker goes
    // out.
    game.Run("place 0 0 0 100\nwait 1");
    EXPECT_FALSE(marker.IsEnabled());
    // The mouse faces the entrance again first, so that it is the change of location that has to
    // put the marker out.
    game.Run("place 0 0 0 0\nwait 1");
    game.The<PlayerTeleporter>().ChangeLoc(LocationType::ForestHole_Lobby);
    EXPECT_FALSE(marker.IsEnabled());
}

TEST(EdgeMarkers, HeartsLeadToTheSweetheartFromComingOfAgeUntilTheWedding)
{
    PlayerGame game(R"(
Interface: GameInterface
BedroomArrival: { at: [50, 0, 0] }
Posy: { extends: Flower, at: [0, 0, 32] }
Sweethearts:
  WifeSpawner: {}
  children: { Courting: { extends: Courting, at: [0, 0, 40], with: { seatMaterial: ~ } } })");
    const Image& marker = game.The<Image>("WifeMarker");
    // Gives the heart on the map button, the mark on the map and the marker at the screen's edge,
    // in that order. The map has to be closed again before the first and last are read, since they
    // belong to the view of the game.
    const auto hearts = [&] {
        game.Run("wait 1.2\ntap MapButton\nwait 0.3");
        const bool isOnMap = game.IsShown("Map/Wife1");
        game.Run("tap Close");
        return std::tuple(game.IsShown("MapButton/Heart"), isOnMap, marker.IsEnabled());
    };
    EXPECT_EQ(hearts(), std::tuple(false, false, false));

    // Only the step from 9 goes through LevelUp, so that whatever hangs on coming of age is set
    // off as in play.
    game.Run("set PlayerManager.levelingData.curLevel 9");
    Managers::player->levelingData.LevelUp();
    // The new level opens a help window of two pages, which has to be closed before hearts() can
    // tap the map button.
    game.Run("wait 0.3\ntap HelpNext\ntap HelpClose");
    EXPECT_EQ(hearts(), std::tuple(true, true, true));
    EXPECT_LT(glm::distance(PlaceMarkedBy(game, "Wife1"), Vec2(0, 40)), 0.1f);
    // At z 31 the mouse is one unit short of the flower when E is pressed, and 9 from the
    // sweetheart. That is close enough for the edge marker to go out while the heart and the map
    // mark stay.
    game.Run("place 0 0 31 0\nwait 0.2\nkey E");
    EXPECT_EQ(hearts(), std::tuple(true, true, false)) << "she is near enough to be seen";

    game.Run("place 0 0 38 0\nwait 2.5");
    EXPECT_EQ(game.The<Text>("NamePanel").text, "Lonely mouse");
    game.Run("tap GetWifeButton");
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("HelpWindow"); }, 10));
    EXPECT_EQ(game.The<Text>("HelpWindow/Info").text, Oskren::LocaleString{"spouseIU1Info"}.Value());
    // The help window has the screen now, so the objects' own flags are read: hidden parents would
    // make them look gone whatever their state.
    EXPECT_FALSE(game.Target("MapButton/Heart", Inactive::Include).IsActiveSelf() || marker.IsEnabled());
    EXPECT_FALSE(game.Target("NamePanel", Inactive::Include).IsActiveSelf());
}

TEST(Icons, TheArrowPointsAtTheFirstFourDoorsAndTheFirstInTheCottage)
{
    PlayerGame game(plainInterface + std::string(holes));
    const SceneObject& arrow = game.Target("TeleportButton/TPArrow", Inactive::Include);
    // The arrow is read before the tap, so at door 5 four doors have been passed. Each tap leads
    // inside, and the mouse is put back at Ahead for the next round.
    for (int door = 1; door <= 5; ++door) {
        game.Run("place Ahead\nwait 0.5");
        EXPECT_EQ(arrow.IsActive(), door <= 4) << door;
        game.Run("tap TeleportButton/Shown\nwait 0.2");
    }
    game.The<PlayerTeleporter>().ChangeLoc(LocationType::House_Lobby);
    // ChangeLoc goes past the button, so the arrow's own flag is read, not whether it is in view.
    EXPECT_TRUE(arrow.IsActiveSelf());
    game.The<PlayerTeleporter>().ChangeLoc(LocationType::House);
    EXPECT_FALSE(arrow.IsActiveSelf());
}

TEST(Icons, TheDropShowsFromThirstUntilADrink)
{
    PlayerGame game(plainInterface + std::string("Puddle: DrinkingPlace"));
    EXPECT_FALSE(game.IsShown("ThirstIcon"));
    // The cooldown is set by hand, so that half a second of waiting is enough for the icon to come
    // up.
    game.Run("set PlayerManager.drinkAbilityCooldown 299.8\nwait 0.5");
    EXPECT_TRUE(game.IsShown("ThirstIcon"));
    game.Run("tap DrinkButton/Shown\nwait 3");
    EXPECT_FALSE(game.IsShown("ThirstIcon"));
}

} // namespace
