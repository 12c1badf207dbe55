#pragma once

#include "engine/engine.h"

namespace CLI {
class App;
}

/// What the command line can say to the game and to the driver alike.
struct LaunchOptions {
    /// Empty for the user's data folder.
    std::string userFolder;
    std::string channel = "overseas";
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;

    void AddTo(CLI::App& commandLine);
    /// Only `--size`, for programs that take no other of these options.
    void AddSizeTo(CLI::App& commandLine);
    /// The engine's set-up, with this machine's clocks.
    Engine::Setup EngineSetup() const;
    /// Gives a new engine the desktop's channel and social service.
    void InstallServices() const;
};
