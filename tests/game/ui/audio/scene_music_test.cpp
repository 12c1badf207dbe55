/*
 * Checks which music sounds, and how loudly, as the window, the location, danger and the music
 * setting change. MusicScene builds a small scene round one template, announces the mouse and
 * opens the game window; tests then read either the volume of a named source after its fade or the
 * playback of a named clip. Two of the tests load less or more than that: one runs the shipped
 * menu, and another repeats its steps for two templates.
 */
#include "engine/sound/playback.h"
#include "engine/sound/sound_source.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/messenger.h"
#include "game/player/player_manager.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/audio/music_controllers.h"
#include "game/ui/windows/window.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

namespace {

/// One of the shipped music templates, with just enough of a scene around it.
class MusicScene : public TestGame {
public:
    explicit MusicScene(const std::string& music)
        : TestGame(withManagers + "Music: " + music + R"(
Eye: { Camera: {}, SoundSource: { loop: true }, MusicMute: {}, children: { Clicks: { SoundSource: {} } } }
GameWindow: { Window: {} }
Sound: InterfaceSound
Mouse: { PlayerAgressor: {}, PlayerTeleporter: {} }
)")
    {
        Messenger<SceneObject&>::Broadcast(Oskren::GameEvent::PLAYER_SPAWNED, *Scenes::Find("Mouse"));
        The<Window>().Open();
    }

    /// A player's volume once any fade has ended.
    float Settled(const std::string& player)
    {
        Wait(3.2f);
        return The<SoundSource>(player).volume;
    }
};

// Finds a playback by clip name and skips those that are paused or stopped, so null means that the
// clip cannot be heard now. The playback list keeps ownership, which is why callers ask again
// after each change instead of holding the pointer.
const Playback* Sounding(const std::string& clip)
{
    for (const auto& playback : Playbacks::All()) {
        if (playback->clip.Name() == clip && playback->state == Playback::State::Playing)
            return playback.get();
    }
    return nullptr;
}

} // namespace

TEST(SceneMusic, TheThemeFollowsTheGameWindowTheSideAndTheMusicSetting)
{
    MusicScene game("GameSounds");
    auto& window = game.The<Window>();
    game.Wait(2);
    window.BackClose(false);
    game.Wait(2);
    EXPECT_FALSE(Sounding("forest_theme"));
    window.Open();
    ASSERT_TRUE(Sounding("forest_theme"));
    // Two more seconds went by with the window closed, yet the theme stands at 2: it was paused
    // and goes on from there.
    EXPECT_NEAR(Sounding("forest_theme")->seconds, 2, 0.05f);

    window.BackClose(false);
    Managers::player->SetCurLocation(LocationType::House);
    window.Open();
    ASSERT_TRUE(Sounding("house_theme"));
    for (const int music : {0, 1}) {
        game.Run("call MusicSetting.ChangeMusicVolume " + std::to_string(music));
        game.Wait(0.1f);
        EXPECT_EQ(Sounding("house_theme")->volume, music);
    }
}

TEST(SceneMusic, TheMenuFallsSilentWithTheSettingAndStaysSoAfterARestart)
{
    ShippedGame game("Menu");
    const auto volume = [&] {
        game.Wait(0.1f);
        // The -1 keeps a theme that is not playing apart from one that plays at volume 0.
        return Sounding("menu_theme") ? Sounding("menu_theme")->volume : -1;
    };
    EXPECT_EQ(volume(), 1);
    game.Run("tap SettingsButton\nwait 0.3\ntap MusicOff");
    EXPECT_EQ(volume(), 0);
    game.Restart();
    EXPECT_EQ(volume(), 0);
}

TEST(SceneMusic, ClicksAndEventsAreHeard)
{
    MusicScene game("GameSounds");
    game.The<BackgroundSound>().PlayUIClick();
    ASSERT_TRUE(Sounding("click"));
    EXPECT_EQ(Sounding("click")->source->Object().Name(), "Clicks");
    Oskren::Input::FireQuestEvent(QuestEventType::GetSpouse);
    EXPECT_TRUE(Sounding("wedding"));
}

TEST(SceneMusic, TheHouseMelodyIsLoweredInDangerAndTakesANewSettingAfterwards)
{
    MusicScene game("HouseMusic");
    auto& controller = game.The<HouseMusicController>();
    EXPECT_EQ(game.Settled("Melody"), 1);
    controller.SetAggro(true);
    EXPECT_EQ(game.Settled("Melody"), 0.25f);
    // A setting changed in danger leaves the lowered volume at 0.25 and takes effect once the
    // danger is over.
    game.Run("call MusicSetting.ChangeMusicVolume 0");
    EXPECT_EQ(game.Settled("Melody"), 0.25f);
    controller.SetAggro(false);
    EXPECT_EQ(game.Settled("Melody"), 0);
}

TEST(SceneMusic, TheForestMelodyComesAndGoesByCalmSecondsAndTheAmbienceStaysOutside)
{
    for (const std::string music : {"ForestMusic", "WinterMusic"}) {
        MusicScene game(music);
        auto& controller = game.The<ForestMusicController>();
        const float phase = game.Number("ForestMusicController.curRandVal");
        controller.SetAggro(true);
        game.Wait(30);
        controller.SetAggro(false);
        // Seconds in danger do not count. With the 3.2 of Settled the calm lasts phase - 2.8
        // seconds, too short for the melody; the next 8 and another 3.2 bring it to phase + 8.4,
        // time enough to fade in.
        game.Wait(phase - 6);
        EXPECT_EQ(game.Settled("Melody"), 0);
        game.Wait(8);
        EXPECT_EQ(game.Settled("Melody"), 1);

        controller.SetAggro(true);
        EXPECT_EQ(game.Settled("Melody"), 0);
        EXPECT_EQ(game.Settled("Ambience"), 1);
        controller.SetAggro(false);
        controller.OnLocationChanged(LocationType::Forest, LocationType::ForestHole_Lobby);
        EXPECT_EQ(game.Settled("Ambience"), 0);
        EXPECT_EQ(game.Settled("Melody"), 1);
        // The melody has had 8.4 calm seconds before the danger and 6.4 after it, 14.8 in all.
        // Waiting for the new value less 12 ends 2.8 seconds past its stretch, and Settled leaves
        // time for the fade out.
        game.Wait(game.Number("ForestMusicController.curRandVal") - 12);
        EXPECT_EQ(game.Settled("Melody"), 0);
    }
}
