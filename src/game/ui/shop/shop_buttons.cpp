#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "game/core/managers.h"
#include "game/core/services/constant.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/shop/shop_panel.h"
#include "game/ui/shop/skin_buyer.h"
#include "game/ui/shop/skin_manager.h"

/// A button that acts on the skin that the shop is showing.
class ShopButton : public Component {
protected:
    SkinType ShownSkin() const { return shopPanel->curShopPage().type; }

    Ref<ShopPanel> shopPanel;
    Ref<BackgroundSound> sound;
    FIELDS(shopPanel, sound)
};

/// Pays for the skin with food from the stores.
class BuySkinFoodButton : public ShopButton {
    void BuySkinFood()
    {
        PlayClick(sound);
        if (Managers::skin->skinBuyer->TryBuySkinFood(ShownSkin()) && sound)
            sound->PlayOneShot(boughtClip, 1);
    }

    Asset<SoundClip> boughtClip;
    MORE_FIELDS(ShopButton, boughtClip)
    OPERATIONS(BuySkinFood)
};

/// Asks the host for a video, whose reward is a skin.
class BuySkinDollarButton : public ShopButton {
    void BuySkinDollar()
    {
        // The host may answer after the scene has changed, and the reward is earned all the same.
        Constant::instance->openVideo([button = Ref(this), asked = ShownSkin()] {
            if (button)
                PlayClick(button->sound);
            Managers::skin->skinBuyer->TryBuySkinMoney(button ? button->ShownSkin() : asked);
        });
    }

    OPERATIONS(BuySkinDollar)
};

/// Puts the skin on and leaves the shop, so that it can be admired.
class SkinDressButton : public ShopButton {
    static bool IsMenuScene() { return Scenes::ActiveName() == "Menu"; }

    void DressSkin()
    {
        PlayClick(sound);
        Managers::skin->skinDresser->TryDressSkin(ShownSkin());
        (IsMenuScene() ? windowMenu : windowGame)->Open();
        windowShop->BackClose(false);
    }

    Ref<Window> windowMenu, windowGame, windowShop;
    MORE_FIELDS(ShopButton, windowMenu, windowGame, windowShop)
    OPERATIONS(DressSkin)
};

REGISTER_COMPONENT(BuySkinFoodButton, BuySkinDollarButton, SkinDressButton)
