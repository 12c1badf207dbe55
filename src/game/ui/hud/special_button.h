#pragma once

#include "game/ui/hud/player_binding.h"

/// A button that shows only while its action is possible. Its own object stays active; its first child is what is seen.
class SpecialButton : public PlayerBoundUI {
protected:
    /// Moves the button behind all its siblings.
    void ActivateSpecialButton();
    void SetShown(bool isShown);
    /// The usual refresh: a button whose action is possible moves last and shows, any other hides.
    void ShowWhile(bool isPossible);
};
