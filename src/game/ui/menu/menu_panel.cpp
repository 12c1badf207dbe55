/*
 * Fills the menu's counters from the player, items and holes managers. Each text is written once
 * its manager has loaded and again whenever the window opens. Level and food also follow their
 * change events in between.
 */
#include "game/ui/menu/menu_panel.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/items_manager.h"

#include <fmt/format.h>

REGISTER_COMPONENT(MenuPanel)

void MenuPanel::OnInitializeUI()
{
    Managers::player->WhenLoaded(this, &MenuPanel::UpdateLevel);
    Managers::items->WhenLoaded(this, &MenuPanel::UpdateGoldCheeseCount);
    // Food and building both come from the holes manager, so both wait for its load.
    Managers::holes->WhenLoaded(this, &MenuPanel::UpdateFoodCount);
    Managers::holes->WhenLoaded(this, &MenuPanel::UpdateBuildCount);
    Managers::holes->ChangeResourcesEvent.Subscribe(this, &MenuPanel::UpdateFoodCount);
    Managers::player->levelingData.LvlUpEvent.Subscribe(this, &MenuPanel::UpdateLevel);
}

void MenuPanel::WindowChangeState(bool enabled)
{
    // Gold cheese and building have no change event subscribed here, so opening the window is what
    // brings them up to date. Closing needs no work.
    if (!enabled)
        return;
    UpdateLevel();
    UpdateGoldCheeseCount();
    UpdateFoodCount();
    UpdateBuildCount();
}

void MenuPanel::UpdateLevel()
{
    levelText->SetText(std::to_string(Managers::player->levelingData.curLevel));
}

void MenuPanel::UpdateGoldCheeseCount()
{
    goldCheeseCount->SetText(
        fmt::format("{} / {}", Managers::items->CurGoldCheese(), Managers::items->MaxGoldCheese()));
}

void MenuPanel::UpdateFoodCount()
{
    foodCount->SetText(fmt::format("x {}", Managers::holes->CurFood()));
}

void MenuPanel::UpdateBuildCount()
{
    // With 3 built of 10 allowed, this reads "3 / 10".
    BuildCount->SetText(fmt::format("{} / {}", Managers::holes->CurBuildCount(), Managers::holes->MaxBuildCount()));
}
