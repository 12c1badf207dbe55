/*
 * Checks when a banner period begins, how long it lasts and what can end it early. BannerGame
 * shortens the timers through its scene text, and its Sleep and Die trigger a great moment and
 * return once the game window is back, so a test can look at the banner straight afterwards. The
 * tests then compare the time left, the visible widgets and the flags in Managers::ad.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/ui/ads/ad_manager.h"
#include "game/ui/ads/banner_timers.h"
#include "game/ui/ads/banner_window.h"
#include "game/world/burrow/holes_manager.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

/// A period lasts a minute, and the next may begin 30 seconds after it.
class BannerGame : public PlayerGame {
public:
    BannerGame()
        : PlayerGame("Interface: { extends: GameInterface, children: { Banner: { "
                     "BannerBlockTimer: { bannerBlockInterval: 60000 }, "
                     "BannerRestoreTimer: { bannerRestoreInterval: 25 } } } }")
    {
    }

    void Sleep()
    {
        SitThrough([this] { Press(Oskren::Input::isSleepAction); });
    }
    void Die()
    {
        SitThrough([this] { The<PlayerDamageTaker>().TakeDamage(nullptr, 1000, false); });
    }
    // TimeLeft counts in milliseconds, as bannerBlockInterval does.
    float SecondsLeft() const { return static_cast<float>(The<BannerBlockTimer>().TimeLeft()) / 1000; }

private:
    // The window must be seen to go before its return is awaited; otherwise the second wait would
    // succeed at once, before the event had begun.
    void SitThrough(const std::function<void()>& event)
    {
        event();
        ASSERT_TRUE(WaitUntil([&] { return !IsShown("GameWindow"); }, 5));
        ASSERT_TRUE(WaitUntil([&] { return IsShown("GameWindow"); }, 10));
        Frame();
    }
};

TEST(Banner, BeginsAfterASleepOrADeathOnceReadyAndEndsInRealTime)
{
    BannerGame game;
    game.Sleep();
    EXPECT_FALSE(game.IsShown("BannerButton"));
    game.Wait(30);
    game.Sleep();
    EXPECT_EQ(game.The<Text>("BannerButton").text, "1:00");
    EXPECT_EQ(Time::Scale(), 1);

    // After 58 of the 60 seconds the window is still open; the next 8 carry the period past its
    // end.
    game.Run("tap BannerButton\nwait 58");
    EXPECT_TRUE(game.IsShown("BannerWindow"));
    game.Wait(8);
    EXPECT_TRUE(game.IsShown("GameWindow") && !game.IsShown("BannerWindow") && !game.IsShown("BannerButton"));

    EXPECT_FALSE(Managers::ad->isBannerReady);
    game.Wait(30);
    game.Die();
    EXPECT_TRUE(game.IsShown("BannerButton"));
}

TEST(Banner, ASleepDuringAPeriodBeginsItAnewAndItEndsOnce)
{
    BannerGame game;
    int ends = 0;
    // The event also reports beginnings, so a call adds 1 just when isRunning is false.
    game.The<BannerBlockTimer>().BannerBlockEvent.Subscribe(&game, [&](bool isRunning) { ends += !isRunning; });
    for (int sleep = 0; sleep < 2; ++sleep) {
        game.Wait(31);
        game.Sleep();
        EXPECT_NEAR(game.SecondsLeft(), 60, 0.1f);
    }
    // Longer than a full period, so an end left over from the first sleep would be counted as
    // well.
    game.Wait(70);
    EXPECT_EQ(ends, 1);
}

TEST(Banner, EndsEarlyOnlyWhenTheFoodIsPaid)
{
    BannerGame game;
    game.Run("call BannerBlockTimer.EnableBanner\ncall HolesManager.AddFood 99\ncall BannerFoodButton.PassAd");
    EXPECT_TRUE(Managers::ad->isBannerActive);

    // The food added comes to 99, then 100, then 101; PassBanner can be pressed at the last of
    // these, and 1 is left after paying.
    game.Run("call HolesManager.AddFood 1\nwait 0.1\ntap BannerButton\nwait 0.3");
    EXPECT_FALSE(game.The<Button>("PassBanner").interactable);
    game.Run("tap Close\ncall HolesManager.AddFood 1\ntap BannerButton\nwait 0.3\ntap PassBanner\nwait 0.1");
    EXPECT_EQ(Managers::holes->CurFood(), 1);
    EXPECT_TRUE(game.IsShown("GameWindow") && !game.IsShown("BannerButton"));
}

TEST(Banner, APeriodOutlastsTheGameAndTheDevice)
{
    // The period has run for 20 of its 60 seconds, which leaves 40. Moving its start back by
    // 50,000 ms makes that 70, so nothing is left. Moving it forward by 1,000,000 ms puts the
    // start in the future, and the period then counts from its full 60 again.
    const struct {
        const char* meanwhile;
        int startedEarlierBy;
        float secondsLeft;
    } cases[] = {
        {"nothing", 0, 40},
        {"the period ran out", 50'000, 0},
        {"the device was restarted", -1'000'000, 60},
    };
    for (const auto& [meanwhile, startedEarlierBy, secondsLeft] : cases) {
        SCOPED_TRACE(meanwhile);
        BannerGame game;
        game.Run("wait 55\ncall BannerBlockTimer.EnableBanner\nwait 20");
        Managers::ad->bannerBlockStart -= startedEarlierBy;
        game.Restart();
        game.Wait(0.1f);
        EXPECT_NEAR(game.SecondsLeft(), secondsLeft, 0.5f);
        EXPECT_EQ(game.IsShown("BannerButton"), secondsLeft > 0);
        game.Wait(secondsLeft > 0 ? secondsLeft + 6 : 0);
        EXPECT_FALSE(Managers::ad->isBannerActive || Managers::ad->isBannerReady);
    }
}

TEST(Banner, NeverComesWhereThereIsNone)
{
    BannerGame game;
    // The wait exceeds the 30 seconds between periods, so it is not a lack of readiness that holds
    // the banner back.
    game.Run("set SkinManager.isBannerExist false\nwait 40\ncall BannerBlockTimer.EnableBanner");
    EXPECT_FALSE(Managers::ad->isBannerActive || Managers::ad->isBannerReady);
}

} // namespace
