#include "game/ui/ads/banner_window.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/core/services/constant.h"
#include "game/ui/ads/ad_manager.h"
#include "game/ui/ads/banner_timers.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"

#include <fmt/format.h>

/// Shows the banner's small button for as long as a period runs, and the time left on it and in its window.
class BannerNotice : public Component {
    void OnFrame() override
    {
        const bool isRunning = Managers::skin->isBannerExist && Managers::ad->isBannerActive;
        buttonObj->SetActive(isRunning);
        if (isRunning)
            ShowTimeLeft();
        else if (window->IsOpened())
            window->BackClose(true);
    }

    void ShowTimeLeft() const
    {
        const std::int64_t seconds = (blockTimer->TimeLeft() + 999) / 1000;
        for (Text* text : timeTexts)
            text->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    }

    Ref<BannerBlockTimer> blockTimer;
    Ref<SceneObject> buttonObj;
    Ref<Window> window;
    std::vector<Ref<Text>> timeTexts;
    FIELDS(blockTimer, buttonObj, window, timeTexts)
};

/// The place of the host's advertisement, in the editions that have any. The host handles the touch.
class BannerAdButton : public Component {
    void OnStart() override { Object().SetActive(Constant::instance->getAdProj()); }
    void ShowAd() {}

    OPERATIONS(ShowAd)
};

REGISTER_COMPONENT(BannerNotice, BannerFoodButton, BannerAdButton)

void BannerFoodButton::WindowChangeState(bool enabled)
{
    if (!enabled)
        return;
    myButton->interactable = Managers::holes->CurFood() > foodForPass;
    foodImg->color.a = myButton->interactable ? 1 : 0.3f;
    priceText->SetText(std::to_string(foodForPass));
}

void BannerFoodButton::PassAd()
{
    if (Managers::holes->SpendFood(foodForPass))
        BuyFoodPassEvent.Raise();
}
