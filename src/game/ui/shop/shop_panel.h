#pragma once

#include "engine/widgets/sprite.h"
#include "game/core/text/locale.h"
#include "game/ui/shop/skin_type.h"
#include "game/ui/windows/window.h"

class BackgroundSound;
class Button;
class Image;
class Text;

/// The skin shop, which shows one skin at a time with its price and what it does.
class ShopPanel : public Component, public IInitializableUI, public IWindowChild {
public:
    struct ShopPage {
        SkinType type = SkinType::Simple;
        Oskren::LocaleString title, description;
        Sprite sprite;
        FIELDS(type, title, description, sprite)
    };

    void OnInitializeUI() override;
    void WindowChangeState(bool enabled) override;

    const ShopPage& curShopPage() const { return shopPages.at(curPageInd); }
    void NextPage() { Turn(1); }
    void PrevPage() { Turn(-1); }

private:
    static SkinType CurDressedSkin();
    void Init();
    void Turn(int pages);
    void Refresh();
    void SetupShopPanel();
    void LoadPage();
    void SetupSkinPage();
    void SetupFoodBuyButton();
    void SetupSkinDressButton();

    Ref<BackgroundSound> sound;
    std::vector<ShopPage> shopPages;
    Ref<Text> skinTitle, skinDescription, skinFoodPrice, curFood, pageNumber;
    Ref<Image> skinImage;
    Ref<Button> buySkinFoodButton, skinDressButton;
    Ref<SceneObject> buyReward;
    /// Of the food button, when the stores hold enough and when they do not.
    Color affordableColor, tooDearColor;
    int curPageInd = 0;
    FIELDS(sound, shopPages, skinTitle, skinDescription, skinFoodPrice, curFood, pageNumber, skinImage,
           buySkinFoodButton, skinDressButton, buyReward, affordableColor, tooDearColor, curPageInd)
    OPERATIONS(NextPage, PrevPage)
};
