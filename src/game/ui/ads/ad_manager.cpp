/*
 * Hands the loader a name and the keys that match the banner and rewarded ad fields.
 */
#include "game/ui/ads/ad_manager.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(AdManager)

void AdManager::Init()
{
    Load("AdManager",
         {"isRewardedAdReady", "rewardedAdStartPause", "bannerRestoreCooldown", "isBannerReady", "bannerBlockStart",
          "isBannerActive"});
}
