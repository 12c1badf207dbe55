/*
 * Declares a component that fills four text widgets from the game's managers, with one update
 * method for each, so that an event can refresh just its own.
 */
#pragma once

#include "game/ui/windows/window.h"

class Text;

/// The menu's summary of the saved game.
class MenuPanel : public Component, public IInitializableUI, public IWindowChild {
public:
    void OnInitializeUI() override;
    void WindowChangeState(bool enabled) override;

    void UpdateLevel();
    void UpdateGoldCheeseCount();
    void UpdateFoodCount();
    void UpdateBuildCount();

private:
    Ref<Text> goldCheeseCount, foodCount, BuildCount, levelText;
    FIELDS(goldCheeseCount, foodCount, BuildCount, levelText)
};
