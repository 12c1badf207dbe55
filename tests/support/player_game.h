#pragma once

#include "support/shipped_game.h"

/// The shipped mouse at the origin of a level floor, facing +z, among the objects of a test.
/// Its burrow's spawn place is at [100, 0, 0], and its arrival from the cottage at [-100, 0, 0].
class PlayerGame : public TestGame {
public:
    /// `landscapes` is the text of a terrain file, for objects that need one.
    explicit PlayerGame(const std::string& objects = {}, const std::string& landscapes = "{}");

    /// Sets a flag of the hub, as its button does, and lets the brain see it.
    void Press(bool& flag);
};
