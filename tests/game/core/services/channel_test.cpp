/*
 * Checks which buttons each channel shows, how the age badge and the language toggle behave, and
 * when a reward panel offers its way out. The scenes are short texts added to the shared managers.
 * The channel is an option of the game that takes effect at a launch, so the tests set it and
 * restart before they look.
 */
#include "engine/system/preferences.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

namespace {

// Begins with a line break, so it can be added straight after another scene text.
const std::string buttons = R"(
Buttons:
  children:
    REWARD: { ButtonMgr: { name: REWARD } }
    MOREGAME: { ButtonMgr: { name: MOREGAME } }
    YINSI: { ButtonMgr: { name: YINSI } }
    KEFU: { ButtonMgr: { name: KEFU } }
    EXIT: { ButtonMgr: { name: EXIT } }
    AGE: { ButtonMgr: { name: AGE }, children: { img: { Image: {} }, Text: {} } }
    LANG: { ButtonMgr: { name: LANG } }
    LOGOFF: { ButtonMgr: { name: LOGOFF } })";

// The options belong to the game object and outlast the restart, which is when the new channel is
// used.
void RestartOn(TestGame& game, const std::string& channel)
{
    game.options.channel = channel;
    game.Restart();
}

TEST(ChannelButtons, EachChannelShowsItsOwn)
{
    // The desktop offers a video in every channel.
    const std::pair<const char*, const char*> cases[] = {
        {"overseas", "REWARD EXIT "},
        {"dorsan", "REWARD YINSI EXIT AGE "},
        {"kelt", "REWARD MOREGAME YINSI KEFU EXIT AGE "},
        {"qzedu", "REWARD YINSI KEFU EXIT "},
        {"qz", "REWARD YINSI EXIT AGE LANG "},
        {"qziaa", "REWARD YINSI EXIT AGE LOGOFF "},
    };
    TestGame game(withManagers + buttons);
    for (const auto& [channel, expected] : cases) {
        RestartOn(game, channel);
        game.Frame();
        std::string shown;
        // Children come in the order of the scene text and include hidden ones, so the names of
        // the active ones are joined in that order. For overseas this gives "REWARD EXIT ", with a
        // space after each name.
        for (const SceneObject* button : game.Target("Buttons").Children())
            shown += button->IsActive() ? button->Name() + " " : "";
        EXPECT_EQ(shown, expected) << channel;
    }
}

TEST(ChannelButtons, TheAgeBadgeIsAPictureUpToSeventeen)
{
    // Age 16 has a picture, 18 is shown as text without one, and 5 gets neither.
    const struct {
        std::string age, picture;
        bool isText;
    } cases[] = {{"16", "16+", false}, {"18", "", true}, {"5", "", false}};
    for (const auto& [age, picture, isText] : cases) {
        TestGame game("Bridge: { extends: HostBridge, Constant: { nAge: " + age + " } }" + buttons);
        RestartOn(game, "kelt");
        EXPECT_EQ(game.The<Image>("img").sprite.text, picture);
        // The text may be hidden, so the search has to include inactive objects to find it at all.
        EXPECT_EQ(game.Target("AGE/Text", Inactive::Include).IsActive(), isText);
    }
}

TEST(ChannelButtons, TheLanguageToggleLastsUntilLoggingOff)
{
    TestGame game(withManagers + "Exit: { ButtonMgr: { name: EXIT }, Text: {}, LocalizationText: { key: exit } }");
    RestartOn(game, "qz");
    game.Frame();
    EXPECT_EQ(game.The<Text>().text, "退出");
    game.Run("call ButtonMgr.changeLang\nwait 0.1");
    EXPECT_EQ(game.The<Text>().text, "Exit");

    Preferences::Set("account", "mouse");
    // Logging off drops the account and sets the language back to zh, although it had just been
    // switched to English.
    game.Run("call ButtonMgr.LOGOFF");
    EXPECT_FALSE(Preferences::Has("account"));
    EXPECT_EQ(Preferences::Get("lang"), "zh");
}

TEST(ChannelObjects, ARewardPanelOffersItsCloseButtonLate)
{
    TestGame game(withManagers + R"(
Rewards:
  RewardController: {}
  children:
    RewardCanvas_Landscape:
      RewardCanvas: {}
      children:
        Daily: { RewardPanel: {}, children: { CloseBtn: {}, Get: { ButtonScaleEff: {} } } })");
    game.Run("call RewardController.ChangeThePanelState Daily\nwait 1.25");
    // After 1.25 seconds the close button cannot be found yet, and the other button is still away
    // from its full size. Two seconds later, at 3.25, the close button is there at scale 1.
    EXPECT_FALSE(Scenes::Find("CloseBtn"));
    EXPECT_NE(game.Target("Get").LocalScale(), Vec3(1));
    game.Wait(2);
    EXPECT_EQ(game.Target("CloseBtn").LocalScale(), Vec3(1));
    game.Run("call RewardCanvas.GetReward");
    EXPECT_FALSE(Scenes::Find("Daily"));
    // Taking the reward closes the panel and opens the video once.
    EXPECT_EQ(game.CountLogged("openVideo"), 1);
}

} // namespace
