#pragma once

#include "game/ui/windows/window.h"

class Button;
class Image;
class Text;

/// Ends the banner period early, for food from the stores.
class BannerFoodButton : public Component, public IWindowChild {
public:
    /// The food has been paid.
    Event<> BuyFoodPassEvent;

    void WindowChangeState(bool enabled) override;
    void PassAd();

private:
    Ref<Button> myButton;
    Ref<Image> foodImg;
    Ref<Text> priceText;
    int foodForPass = 100;
    FIELDS(myButton, foodImg, priceText, foodForPass)
    OPERATIONS(PassAd)
};
