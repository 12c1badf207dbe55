#pragma once

#include "support/test_game.h"

/// The shipped game, taken from its first scene straight to a named one: `ShippedGame game("Menu");`
class ShippedGame : public TestGame {
public:
    explicit ShippedGame(std::string sceneName, Options launchOptions = {});

    /// Changes the scene, and runs until its components have started.
    void GoTo(std::string sceneName);
    /// Quits, starts again on the same user folder, and returns to the scene of the last `GoTo`.
    void Restart();

private:
    std::string scene;
};

/// For a fixture scene that needs the managers: `TestGame game(withManagers + "Nest: {...}");`
inline const std::string withManagers = "HostBridge: HostBridge\nManagers: Managers\n";
