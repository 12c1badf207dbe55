/*
 * Draws one shop page at a time from the skin records, the prices and the food in store. Nothing
 * is drawn until the skin manager has loaded, when Init subscribes to purchases and dressing and
 * shows the first page. From then on those events and the opening of the window lead to Refresh,
 * while turning a page redraws the page alone.
 */
#include "game/ui/shop/shop_panel.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/core/services/constant.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/shop/skin_buyer.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"

#include <fmt/format.h>

REGISTER_COMPONENT(ShopPanel)

void ShopPanel::OnInitializeUI()
{
    Managers::skin->WhenLoaded(this, &ShopPanel::Init);
}

SkinType ShopPanel::CurDressedSkin()
{
    return Managers::skin->curSkin;
}

void ShopPanel::Init()
{
    Managers::skin->skinBuyer->SkinBuyEvent.Subscribe(this, &ShopPanel::Refresh);
    Managers::skin->skinDresser->SkinDressEvent.Subscribe(this, &ShopPanel::Refresh);
    curPageInd = 0;
    LoadPage();
}

void ShopPanel::WindowChangeState(bool enabled)
{
    if (enabled)
        Refresh();
}

void ShopPanel::Turn(int pages)
{
    PlayClick(sound);
    const int count = static_cast<int>(shopPages.size());
    // Adding count keeps the sum from going negative: from page 0 of 5, one back gives (0 - 1 + 5)
    // % 5 = 4. Without it the result would be -1, which curShopPage cannot look up. There has to
    // be at least one page.
    curPageInd = (curPageInd + pages + count) % count;
    LoadPage();
}

void ShopPanel::Refresh()
{
    SetupShopPanel();
    LoadPage();
}

void ShopPanel::SetupShopPanel()
{
    curFood->SetText(std::to_string(Managers::holes->CurFood()));
}

void ShopPanel::LoadPage()
{
    SetupSkinPage();
    SetupFoodBuyButton();
    SetupSkinDressButton();
}

void ShopPanel::SetupSkinPage()
{
    const ShopPage& page = curShopPage();
    skinImage->sprite = page.sprite;
    skinTitle->SetText(page.title.Value());
    skinDescription->SetText(page.description.Value());
    skinFoodPrice->SetText(std::to_string(Managers::skin->skinBuyer->GetSkinFoodPrice(page.type)));
    pageNumber->SetText(fmt::format("{} / {}", curPageInd + 1, shopPages.size()));
}

void ShopPanel::SetupFoodBuyButton()
{
    const SkinBuyer& skinBuyer = *Managers::skin->skinBuyer;
    const SkinType type = curShopPage().type;
    // A price of 0 means not for sale, so such a skin gets no food button, and neither does an
    // owned one.
    const bool isForSale = !skinBuyer.IsSkinBuyed(type) && skinBuyer.IsSkinHaveFoodPrice(type);
    buySkinFoodButton->Object().SetActive(isForSale);
    if (!isForSale)
        return;

    const bool isAffordable = skinBuyer.CanBuySkinFood(type);
    // The button can be pressed even when the price is too high. Only its colour tells, and
    // TryBuySkinFood turns the purchase down.
    buySkinFoodButton->interactable = true;
    buySkinFoodButton->GetComponent<Image>()->color = isAffordable ? affordableColor : tooDearColor;
    if (isAffordable)
        buyReward->SetActive(false);
    else if (Constant::instance->getReward())
        buyReward->SetActive(true);
}

void ShopPanel::SetupSkinDressButton()
{
    const SkinType type = curShopPage().type;
    // Only an owned skin that is not already worn can be put on.
    skinDressButton->interactable = Managers::skin->skinBuyer->IsSkinBuyed(type) && type != CurDressedSkin();
}
