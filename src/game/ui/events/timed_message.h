#pragma once

#include "game/ui/hud/player_binding.h"

/// A message that stays for a few seconds, unless another takes its turn first.
class TimedMessage : public PlayerBoundUI, public IImportantMessageUI {
public:
    void OnInitializeUI() override;
    /// Stays true after the time has run out, until the next message hides this one.
    bool IsShowing() const override { return isShowing; }
    void Show() override;
    void Hide() override;

protected:
    /// For a message that a part of the player sets off.
    void OnPlayerSpawned(SceneObject& /*playerGO*/) override {}
    /// Asks for a turn.
    void OnShow() { ShowEvent.Raise(*this); }
    virtual void EnablePanel();

    Ref<SceneObject> panelObj;

private:
    void DisablePanel();
    Routine Timer(float duration);

    float panelDuration = 3;
    FIELDS(panelObj, panelDuration)

    bool isShowing = false;
    RoutineHandle timer;
};
