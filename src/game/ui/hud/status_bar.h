#pragma once

#include "game/ui/hud/player_binding.h"
#include "game/ui/windows/bar.h"

#include <optional>

/// A bar that follows one ratio. It stands still while the game's window is closed, and is right when that opens.
class StatusBar : public PlayerBoundUI, public IWindowChild {
public:
    void WindowChangeState(bool enabled) override;

protected:
    static constexpr float moveSeconds = 0.5f;

    /// From 0 to 1; nothing while there is nothing to show, which leaves the bar as it is.
    virtual std::optional<float> Ratio() const = 0;
    void UpdateBarInstant();
    void MoveToRatio();

    Oskren::UI_Bar bar;

private:
    void UpdateAlarm(float ratio);

    FIELDS(bar)
};
