#pragma once

#include "engine/scene/component.h"

class BannerFoodButton;
class BannerRestoreTimer;
class ImportantEventsPanel;

/// Runs a banner period, which begins after a sleep or a death and lasts a while of the device's real time.
class BannerBlockTimer : public Component {
public:
    /// True when a period begins, false when it ends.
    Event<bool> BannerBlockEvent;

    void EnableBanner();
    void DisableBanner();
    // In milliseconds.
    std::int64_t ElapsedTime() const;
    std::int64_t TimeLeft() const;

private:
    void OnStart() override;
    void Init();
    void OnMessageEnd();
    void StartPeriod();
    Routine Period();

    Ref<BannerFoodButton> bannerFoodButton;
    Ref<BannerRestoreTimer> restoreTimer;
    Ref<ImportantEventsPanel> importantEventsPanel;
    std::int64_t bannerBlockInterval = 0;
    RoutineHandle timerCor;
    FIELDS(bannerFoodButton, restoreTimer, importantEventsPanel, bannerBlockInterval)
    OPERATIONS(EnableBanner, DisableBanner)
};

/// Counts the seconds of play that must pass between two banner periods.
/// It comes before the block timer on their object, to hear of a period that ran out while the game was closed.
class BannerRestoreTimer : public Component {
public:
    Event<> TimerBannerEvent;

    bool isBannerReady() const;
    void ResetTimer();
    void FireBannerReadyEvent();

private:
    void OnStart() override;
    void Init();
    void OnBannerBlockChange(bool state);
    Routine Restore();

    Ref<BannerBlockTimer> blockTimer;
    float bannerRestoreInterval = 0;
    RoutineHandle timerCor;
    FIELDS(blockTimer, bannerRestoreInterval)
    OPERATIONS(ResetTimer, FireBannerReadyEvent)
};
