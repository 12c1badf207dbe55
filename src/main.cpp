#include "desktop/launch_options.h"
#include "desktop/live_display.h"
#include "desktop/sound/speakers.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "game/core/start_up.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

void Play(const LaunchOptions& options)
{
    Engine engine(options.EngineSetup());
    // The log goes to the user's folder as the game quits; the terminal hears only what the player must know.
    Log::SetEcho(false);
    options.InstallServices();
    LiveDisplay display({options.width, options.height}, engine);
    Speakers speakers;
    StartGame(engine);
    try {
        while (const std::optional<float> seconds = display.AwaitFrame(Application::Get().targetFrameRate)) {
            engine.Frame(*seconds);
            speakers.Update();
            display.Present();
        }
    } catch (...) {
        engine.Close(); // A picture that cannot be drawn is no reason to lose the game.
        throw;
    }
    engine.Close();
}

} // namespace

int main(int argc, char** argv)
{
    LaunchOptions options;
    options.seed = std::time(nullptr);
    CLI::App commandLine("Burrow: the life of a mouse.");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv)

    try {
        Play(options);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
