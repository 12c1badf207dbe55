#pragma once

#include "support/test_game.h"

/// The shipped game, entered from the menu and played by the driver's commands as a patient player would: one who sits
/// out the great moments and leafs through every page of help. The animals stay away.
class Playthrough : public TestGame {
public:
    explicit Playthrough(Options launchOptions = {});

    /// Runs lines of commands. A walk that a window cuts short goes on once that has gone.
    void Play(const std::string& script);
    /// Quits, starts again and presses Play.
    void ComeBackLater();

    /// Walks to the nearest item of this name, and picks it up.
    void Fetch(const std::string& item);
    /// From outside, through the burrow's front door.
    void GoIn();
    void GoOut();

    /// Set before a scene begins, lets its animals live.
    bool withAnimals = false;

private:
    void EnterGame();
    void RunThroughWindows(const std::string& line);
    /// True when there was one.
    bool SitOutWindows();
};
