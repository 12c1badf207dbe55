// The mouse's level, and how far it is from the next.

#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/ui/windows/bar.h"
#include "game/ui/windows/window.h"

/// The experience towards the next level. At a new level it sweeps to the end and begins again.
class ExpBar : public Component, public IInitializableUI, public IWindowChild {
    static constexpr float moveSeconds = 0.5f;

    // Init reads the levelling data, so it waits until the player manager has loaded.
    void OnInitializeUI() override { Managers::player->WhenLoaded(this, &ExpBar::Init); }

    void Init()
    {
        Managers::player->levelingData.ExpGainEvent.Subscribe(this, &ExpBar::UpdateBarSlowly);
        UpdateBarInstant();
    }

    // Closing the window stops any movement, even a sweep that BeginAgain would have continued.
    // Nothing is lost, as opening sets the current ratio at once.
    void WindowChangeState(bool enabled) override { enabled ? UpdateBarInstant() : bar.BreakAllActions(); }
    void UpdateBarInstant() { bar.SetValueInstant(Ratio()); }

    void UpdateBarSlowly()
    {
        // A ratio below the shown value means that the count has begun again at a new level. From
        // 0.9 to 0.1 the bar first fills to 1, then BeginAgain sets it to 0 and moves it to 0.1,
        // half a second for each part.
        if (Ratio() < bar.CurValue())
            bar.SetValueSlowlyBackground(1, std::bind_front(&ExpBar::BeginAgain, this), moveSeconds);
        else
            bar.SetValueSlowlyBackground(Ratio(), {}, moveSeconds);
    }

    void BeginAgain()
    {
        bar.SetValueInstant(0);
        // The ratio is read again here, so experience gained during the sweep counts too.
        bar.SetValueSlowlyBackground(Ratio(), {}, moveSeconds);
    }

    static float Ratio()
    {
        const LevelingData& leveling = Managers::player->levelingData;
        // A maximum of zero gives an empty bar instead of a division by zero.
        return leveling.maxExp > 0 ? leveling.curExp / leveling.maxExp : 0;
    }

    Oskren::UI_Bar bar;
    FIELDS(bar)
};

/// The level as a number.
class LvlIcon : public Component, public IInitializableUI {
    void OnInitializeUI() override { Managers::player->WhenLoaded(this, &LvlIcon::Init); }

    void Init()
    {
        // The number is rewritten at each gain of experience, whether or not the level has
        // changed.
        Managers::player->levelingData.ExpGainEvent.Subscribe(this, &LvlIcon::UpdateLevelText);
        UpdateLevelText();
    }

    void UpdateLevelText() { lvlText->SetText(std::to_string(Managers::player->levelingData.curLevel)); }

    Ref<Text> lvlText;
    FIELDS(lvlText)
};

REGISTER_COMPONENT(ExpBar, LvlIcon)
