#pragma once

#include "game/core/save/saving_manager.h"

/// The state of the banner timers, which goes on across scenes and restarts.
class AdManager : public SavingManager {
public:
    void Init();

    bool isRewardedAdReady = false;
    std::int64_t rewardedAdStartPause = 0;
    /// Game seconds counted towards the next banner period.
    float bannerRestoreCooldown = 0;
    bool isBannerReady = false;
    /// When the running period began, in milliseconds since the device was switched on.
    std::int64_t bannerBlockStart = 0;
    bool isBannerActive = false;

private:
    MORE_FIELDS(SavingManager, isRewardedAdReady, rewardedAdStartPause, bannerRestoreCooldown, isBannerReady,
                bannerBlockStart, isBannerActive)

    bool IsSound(std::string_view key) const override { return key != "bannerBlockStart" || bannerBlockStart >= 0; }
};
