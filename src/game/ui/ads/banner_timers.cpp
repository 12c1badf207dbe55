/*
 * Two timers take turns through the state kept in Managers::ad. The end of a sleep or death starts
 * a banner period if the restore timer is ready; when the period runs out or food is paid,
 * DisableBanner raises false, and the restore timer clears its count and begins again. The period
 * is measured on the device's clock, the restoring in ticks of Seconds.
 */
#include "game/ui/ads/banner_timers.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/damage_taker.h"
#include "game/player/player_manager.h"
#include "game/ui/ads/ad_manager.h"
#include "game/ui/ads/banner_window.h"
#include "game/ui/events/important_events_panel.h"
#include "game/ui/shop/skin_manager.h"

#include <algorithm>

REGISTER_COMPONENT(BannerBlockTimer, BannerRestoreTimer)

void BannerBlockTimer::OnStart()
{
    Managers::ad->WhenLoaded(this, &BannerBlockTimer::Init);
}

void BannerBlockTimer::Init()
{
    // A period that was still active is taken up with its stored start, so time spent away counts
    // towards it.
    if (Managers::skin->isBannerExist && Managers::ad->isBannerActive)
        StartPeriod();
    importantEventsPanel->SleepEndEvent.Subscribe(this, &BannerBlockTimer::OnMessageEnd);
    importantEventsPanel->DieEndEvent.Subscribe(this, &BannerBlockTimer::OnMessageEnd);
    bannerFoodButton->BuyFoodPassEvent.Subscribe(this, &BannerBlockTimer::DisableBanner);
}

void BannerBlockTimer::OnMessageEnd()
{
    if (restoreTimer->isBannerReady())
        EnableBanner();
}

void BannerBlockTimer::EnableBanner()
{
    if (!Managers::skin->isBannerExist)
        return;
    Managers::ad->isBannerActive = true;
    // The start must be stored before StartPeriod, because Period measures from it.
    Managers::ad->bannerBlockStart = Time::MillisecondsSinceBoot();
    StartPeriod();
    BannerBlockEvent.Raise(true);
}

void BannerBlockTimer::DisableBanner()
{
    // Ends the polling too when the food pass cuts a period short.
    timerCor.Stop();
    Managers::ad->isBannerActive = false;
    BannerBlockEvent.Raise(false);
}

std::int64_t BannerBlockTimer::ElapsedTime() const
{
    // A start that lies ahead means that the device was restarted, and its clock with it.
    const std::int64_t now = Time::MillisecondsSinceBoot();
    // Writing the start back lets the count go on from here: with a start of 900000 and a clock at
    // 20000, the start becomes 20000 and the whole interval is left.
    Managers::ad->bannerBlockStart = std::min(Managers::ad->bannerBlockStart, now);
    return now - Managers::ad->bannerBlockStart;
}

std::int64_t BannerBlockTimer::TimeLeft() const
{
    return std::max<std::int64_t>(0, bannerBlockInterval - ElapsedTime());
}

void BannerBlockTimer::StartPeriod()
{
    timerCor.Stop();
    timerCor = StartRoutine(Period());
}

Routine BannerBlockTimer::Period()
{
    // Looks every 5 seconds, so the end can come that much late.
    while (TimeLeft() > 0)
        co_await RealSeconds(5);
    DisableBanner();
}

bool BannerRestoreTimer::isBannerReady() const
{
    return Managers::ad->isBannerReady;
}

void BannerRestoreTimer::OnStart()
{
    Managers::ad->WhenLoaded(this, &BannerRestoreTimer::Init);
}

void BannerRestoreTimer::Init()
{
    blockTimer->BannerBlockEvent.Subscribe(this, &BannerRestoreTimer::OnBannerBlockChange);
    // Restore goes on from the stored cooldown, so an unfinished count is not lost.
    if (!isBannerReady())
        timerCor = StartRoutine(Restore());
    Managers::player->BindToPlayer(this, [](SceneObject& playerGO) {
        if (!playerGO.GetComponent<DamageTaker>())
            Log::Error("Null ref: BannerRestoreTimer");
    });
}

void BannerRestoreTimer::OnBannerBlockChange(bool state)
{
    if (!state)
        ResetTimer();
}

void BannerRestoreTimer::ResetTimer()
{
    if (!Managers::skin->isBannerExist)
        return;
    Managers::ad->isBannerReady = false;
    // Cleared before Restore starts, since its loop counts on from this value.
    Managers::ad->bannerRestoreCooldown = 0;
    TimerBannerEvent.Raise();
    timerCor.Stop();
    timerCor = StartRoutine(Restore());
}

void BannerRestoreTimer::FireBannerReadyEvent()
{
    if (!Managers::skin->isBannerExist)
        return;
    Managers::ad->isBannerReady = true;
    TimerBannerEvent.Raise();
}

Routine BannerRestoreTimer::Restore()
{
    constexpr float tick = 10;
    while (Managers::ad->bannerRestoreCooldown <= bannerRestoreInterval && !isBannerReady()) {
        // With an interval of 25 the count goes 10, 20, 30 and leaves the loop after three waits.
        Managers::ad->bannerRestoreCooldown += tick;
        co_await Seconds(tick);
    }
    // The loop also ends when something else set the ready flag; a count still short of the
    // interval then raises no second event.
    if (Managers::ad->bannerRestoreCooldown >= bannerRestoreInterval)
        FireBannerReadyEvent();
}
