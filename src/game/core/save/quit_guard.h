#pragma once

#include "engine/scene/component.h"

#include <optional>

/// Keeps the game open when the save on the way out fails, under the message that says so, so that the player can
/// make room or copy their save before they lose what they did since the last one. Asking again while that message
/// shows quits anyway.
class QuitGuard : public Component {
public:
    /// Answers whether the game may quit now, after the save on the way out was written or not.
    bool MayQuit(bool saved);

private:
    void OnCreate() override;
    void OnClose(bool& keepOpen);

    /// As long as the message shows.
    float graceSeconds = 5;
    FIELDS(graceSeconds)

    std::optional<double> refusedAt;
};
