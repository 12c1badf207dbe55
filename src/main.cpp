#include "desktop/launch_options.h"
#include "game/core/start_up.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    LaunchOptions options;
    options.seed = std::time(nullptr);
    CLI::App commandLine("Burrow: the life of a mouse.");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv)

    Engine engine(options.EngineSetup());
    options.InstallServices();
    StartGame(engine);
    engine.Close();
}
