/*
 * Feeds a script to a game one command at a time and prints whatever each command returns. The
 * options are parsed first, so a wrong command line ends the program before a game exists. Lines
 * run as they are read, which lets standard input steer a game that is already going. An exception
 * ends the run with a message on standard error and exit status 1.
 */
#include "drive/driver.h"
#include "engine/system/files.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>
#include <utility>

namespace {

void Play(const Driver::Options& options, std::istream& script)
{
    Driver driver(options);
    driver.Launch();
    for (std::string line; std::getline(script, line);) {
        if (const std::string printed = driver.Run(line); !printed.empty())
            std::cout << printed << std::endl;
    }
    // Reached only when every line succeeded. After an exception the driver's destructor ends the
    // game instead.
    driver.Close();
}

} // namespace

int main(int argc, char** argv)
{
    Driver::Options options;
    std::string scriptPath;
    CLI::App commandLine("Plays Burrow from a script, one command a line.");
    commandLine.footer("Commands:\n" + DriverCommand::AllUsages());
    commandLine.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    commandLine.add_option("--scene", options.scene, "Start in this scene, or in a .yaml file, with no start-up");
    commandLine.add_flag("--window", options.window, "Show the game in a window, in real time");
    options.AddTo(commandLine);
    commandLine.get_option("--user-dir")
        ->description("Where saves, preferences and logs go. Without it, a new folder that is removed at the end");
    CLI11_PARSE(commandLine, argc, argv)

    try {
        // The exchange hands the file's path to `Read` and leaves "Sketch" as the scene to start
        // in, which is the name the file's text is laid over the data folder under.
        if (options.scene.ends_with(".yaml"))
            options.files["scenes/Sketch.yaml"] = Files::Read(std::exchange(options.scene, "Sketch"));
        std::istringstream file(scriptPath == "-" ? "" : Files::Read(scriptPath));
        Play(options, scriptPath == "-" ? std::cin : file);
    } catch (const std::exception& failure) {
        std::cerr << "burrow-drive: " << failure.what() << '\n';
        return 1;
    }
}
