/*
 * Drives the menu, settings, pause and help windows through scripted taps, and checks which window
 * is open, whether the clock runs and what gets saved. Most tests start from WithBareForest, which
 * adds an almost empty scene, and then call EnterBareForest to get from the menu into it.
 * OpenWindows is the common measure: comparing its whole list with one name also fails when a
 * second window has stayed open. Saves are counted by the lines they leave in the log.
 */
#include "engine/graphics/terrain/terrain.h"
#include "engine/sound/listener.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/tutorial/iuc_panel.h"
#include "game/ui/windows/window.h"
#include "support/test_game.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

Names OpenWindows()
{
    Names names;
    for (const Window* window : Scenes::FindComponents<Window>())
        names.push_back(window->Object().Name());
    return names;
}

/// The shipped game, and a game scene with nothing in it but the interface.
Driver::Options WithBareForest()
{
    Driver::Options options;
    // The file's name makes the scene known as Bare, which is what the scripts put into
    // SeasonManager before they tap Play.
    options.files["scenes/Bare.yaml"] = "Interface: { extends: GameInterface }";
    return options;
}

void EnterBareForest(TestGame& game)
{
    // The scene has to be set before the tap, because Play loads whatever is named there at that
    // moment. A game launched without the Bare file has no such scene to reach.
    game.Run("until-scene Menu\nset SeasonManager.summerForestScene Bare\ntap PlayButton\nuntil-scene Bare");
    // The loading advice stays up after the scene is there, and the clock stands until it is
    // closed.
    game.Run("wait 0.3\ntap LoadingClose");
}

void SlideToTheLeftEnd(TestGame& game, const std::string& row)
{
    const WidgetFrame knob = WidgetFrame::Of(game.Target(row + "/Knob")).value();
    const Vec2 from = knob.toScreen.origin;
    // Widgets measure y from the bottom and the script from the top, hence the subtraction: on a
    // screen 900 high, a knob at 300 is dragged at 600. The drag ends at x 0, left of the slider,
    // which leaves the slider at its lowest value.
    game.Run(fmt::format("drag {0} {1} 0 {1} 0.1", from.x, Screen::Size().y - from.y));
}

TEST(Menu, SettingsTakeEffectAndSurviveARestart)
{
    TestGame game;
    game.Run("until-scene Menu");
    EXPECT_EQ(OpenWindows(), Names{"MenuWindow"});
    EXPECT_EQ(game.The<Text>("PlayButton").text, "Play");

    // The taps on the volume and frame rate panels move their sliders; the volume lands halfway,
    // which is the 0.5 read after the restart.
    game.Run("tap SettingsButton\nwait 0.3\ntap Chinese\ntap MusicOff\ntap Fixed\ntap VolumePanel\ntap FpsPanel");
    SlideToTheLeftEnd(game, "Grass");
    SlideToTheLeftEnd(game, "InterfaceSize");
    game.Run("tap Close\ntap QuitButton");
    // Launch below must start a new run, so the test stops here if the quit button did not end the
    // old one.
    ASSERT_FALSE(game.IsRunning());

    game.Launch();
    // The settings window is opened again because the volume slider is looked up in it.
    game.Run("until-scene Menu\ntap SettingsButton");
    EXPECT_EQ(game.The<Text>("PlayButton").text, "开始游戏");
    EXPECT_NEAR(Listener::Volume(), 0.5f, 1e-3f);
    EXPECT_NEAR(game.The<Slider>("Volume/Slider").Value(), 0.5f, 1e-3f);
    EXPECT_NEAR(Application::Get().targetFrameRate, 45, 1);
    EXPECT_EQ(game.The<CanvasScaler>().referenceResolution, Vec2(1600, 900));
    // Music off, no grass and the fixed joystick are all stored as 0.
    for (const std::string setting : {"curMusic", "curGrass", "curJoystickType"})
        EXPECT_EQ(game.Number("SettingsManager." + setting), 0) << setting;
}

TEST(Menu, OpeningSettingsLeavesTheGladesGrassAsItWas)
{
    TestGame game;
    game.Run("until-scene Menu");
    // Read before the window opens, since filling the grass slider with its value could itself
    // change the terrain. The comparison is exact, so even a rounded value written back would
    // fail.
    const float density = Terrain::Active()->DetailDensity();
    game.Run("tap SettingsButton\nwait 0.3");
    ASSERT_EQ(OpenWindows(), Names{"SettingsWindow"});
    EXPECT_EQ(Terrain::Active()->DetailDensity(), density);
}

TEST(Menu, PlayShowsTheNextAdviceAndLoadsTheSideThatThePlayerIsOn)
{
    TestGame game(WithBareForest());
    // Only the house scene is set to Bare, so reaching Bare proves that the house side was chosen
    // from the saved location. The advice starts at 8 and must come to 0, which shows that the
    // counter wraps round.
    game.Run("until-scene Menu\nset SeasonManager.houseScene Bare\nset PlayerManager.curLocation House_Lobby\n"
             "set PlayerManager.curLoadingAdvice 8\ntap PlayButton");
    EXPECT_EQ(OpenWindows(), Names{"HelpWindow"});
    // The script throws on this tap, so the advice does not give way to it while the scene is
    // still loading.
    EXPECT_THROW(game.Run("tap HelpWindow"), std::exception);
    EXPECT_EQ(Managers::player->curLoadingAdvice, 0);
    const std::string advice = game.The<Text>("HelpWindow/Info").text;

    // Long after the scene is there, the same advice is still open and the clock still stands:
    // only the tap on LoadingClose starts the game.
    game.Run("until-scene Bare\nwait 3");
    EXPECT_EQ(OpenWindows(), Names{"HelpWindow"});
    EXPECT_EQ(game.The<Text>("HelpWindow/Info").text, advice);
    EXPECT_EQ(Time::Scale(), 0);

    game.Run("tap LoadingClose");
    EXPECT_EQ(OpenWindows(), Names{"GameWindow"});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Menu, EachWindowLeadsBackToTheGameAndSetsTheClock)
{
    TestGame game(WithBareForest());
    EnterBareForest(game);
    // The steps depend on their order, as each one taps a button in the window that the last one
    // opened. Having come from the pause window, Play in the menu leads back to it and loads
    // nothing anew.
    const struct {
        const char *button, *window;
        float timeScale;
    } steps[] = {
        {"PauseButton", "PauseWindow", 0}, {"SettingsButton", "SettingsWindow", 0}, {"Close", "PauseWindow", 0},
        {"ResumeButton", "GameWindow", 1}, {"PauseButton", "PauseWindow", 0},       {"MenuButton", "MenuWindow", 0},
        {"PlayButton", "PauseWindow", 0},  {"MenuButton", "MenuWindow", 0},         {"PlayButton", "PauseWindow", 0},
        {"ResumeButton", "GameWindow", 1},
    };
    for (const auto& [button, window, timeScale] : steps) {
        game.Run(fmt::format("tap {}", button));
        EXPECT_EQ(OpenWindows(), Names{window}) << button;
        EXPECT_EQ(Time::Scale(), timeScale) << button;
    }
    // The right windows are not enough: nothing about callbackWindow may have been logged on the
    // way.
    EXPECT_EQ(game.CountLogged("callbackWindow"), 0);
}

TEST(Menu, HelpIsLeafedThroughAndClosesOnlyOnItsLastPage)
{
    TestGame game(WithBareForest());
    EnterBareForest(game);
    const Sprite paw = Sprite::Named("paw");
    // A page holds a picture, an optional second picture and text keys. Only the middle page has
    // both pictures, so only there may TwoPictures show.
    game.The<IUCPanel>().OpenPanel({{paw, {}, {"playTxt"}}, {paw, paw, {"quitTxt"}}, {paw, {}, {"menuTxt"}}});
    // Puts the page's text and the names of its visible parts into one string. LoadingClose is in
    // the list so that it would be noticed if it turned up in ordinary help.
    const auto shown = [&] {
        std::string parts = game.The<Text>("HelpWindow/Info").text;
        for (const std::string part : {"TwoPictures", "HelpBack", "HelpNext", "HelpClose", "LoadingClose"})
            parts += game.Target(part, Inactive::Include).IsActive() ? " " + part : "";
        return parts;
    };
    EXPECT_EQ(shown(), "Play HelpNext");
    // Goes from page 1 to 2 to 3 and back to 2, so the middle page is reached by turning back.
    game.Run("tap HelpNext\ntap HelpNext\ntap HelpBack");
    EXPECT_EQ(shown(), "Quit TwoPictures HelpBack HelpNext");
    game.Run("tap HelpNext");
    EXPECT_EQ(shown(), "Menu HelpBack HelpClose");
    game.Run("tap HelpClose");
    EXPECT_EQ(OpenWindows(), Names{"GameWindow"});
}

TEST(Menu, TheGameSavesWhenAskedAndByItselfWhenAWindowOpensAfterTheInterval)
{
    TestGame game(WithBareForest());
    EnterBareForest(game);
    // The wait of 3 passes under the pause window, where the clock stands. The wait of 2 after it
    // fills the interval, yet nothing is saved as long as no further window opens.
    game.Run("set Autosaver.autosaveInterval 2\ntap PauseButton\nwait 3\ntap ResumeButton\nwait 2");
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 0);
    // The first pause saves and starts the interval again, so the second one, right after it, adds
    // nothing.
    game.Run("tap PauseButton\ntap ResumeButton\ntap PauseButton");
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 1);
    game.Run("tap SaveButton");
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 2);
    // Two saves of the main file have made one backup between them.
    EXPECT_EQ(game.CountLogged("Save (BackupFile)"), 1);
}

TEST(Menu, ASaveButtonThatCannotWriteSaysSoOverThePauseWindowUntilASaveSucceeds)
{
    TestGame game(WithBareForest());
    EnterBareForest(game);
    const std::string main = Files::UserFolder() + "save";
    // A folder that bears the save file's name makes it impossible to write the file.
    std::filesystem::create_directory(main);
    game.Run("tap PauseButton\ntap SaveButton");
    EXPECT_TRUE(game.IsShown("SaveFailMessage/Shown"));
    // The message is still there after 4 seconds and gone after 5.1, although the pause window
    // holds the game's clock at 0, so its time cannot be counted by that clock.
    game.Run("wait 4");
    EXPECT_TRUE(game.IsShown("SaveFailMessage/Shown") && game.IsShown("PauseWindow")) << "though the clock stands";
    game.Run("wait 1.1");
    EXPECT_FALSE(game.IsShown("SaveFailMessage/Shown"));

    // The folder is empty, so it can be removed, and the name is free for the file again.
    std::filesystem::remove(main);
    game.Run("tap SaveButton");
    EXPECT_FALSE(game.IsShown("SaveFailMessage/Shown"));
    EXPECT_TRUE(Files::Exists(main));
}

TEST(Menu, TheGameSavesByItselfAtABurrowsDoorButNotBetweenItsRooms)
{
    TestGame game(WithBareForest());
    EnterBareForest(game);
    // The bare scene has no player, so one is made with just a teleporter and announced through
    // the spawn event.
    PlayerTeleporter& teleporter = SceneObject::Create("Mouse").AddComponent<PlayerTeleporter>();
    Managers::player->PlayerSpawnEvent.Raise(teleporter.Object());
    // With no interval to wait for, a save held back below is held back by the door rule and not
    // by the time.
    game.Run("set Autosaver.autosaveInterval 0");
    teleporter.ChangeLoc(LocationType::ForestHole_Lobby);
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 0) << "not in the middle of whatever led through the door";
    // The save asked for at the door is carried out in the next frame, when ChangeLoc has long
    // returned.
    game.Frame();
    // Moving from the lobby to the storage stays within the burrow, so the count must still be 1 a
    // frame later.
    teleporter.ChangeLoc(LocationType::ForestHole_Storage);
    game.Frame();
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 1);
}

} // namespace
