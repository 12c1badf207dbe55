/*
 * Declares the command-line options, checks them as they are parsed, and turns the result into the
 * engine's set-up and services. AddTo must run before parsing, and EngineSetup and InstallServices
 * after it, since they read the fields that parsing fills. The parser writes straight into those
 * fields, so the object has to stay where it is until parsing is over.
 */
#include "desktop/launch_options.h"

#include "desktop/services/local_social.h"
#include "engine/system/application.h"
#include "engine/system/error.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ctime>

namespace {

std::string DefaultUserFolder()
{
    char* path = SDL_GetPrefPath("", "Burrow");
    if (!path)
        throw Error("There is no folder to keep saves in: name one with --user-dir.");
    // SDL allocates the path, so it is copied before being given back with SDL_free.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::int64_t MillisecondsSinceBoot()
{
    timespec now{};
    // This clock also counts the time the machine spends asleep, and setting the date does not
    // move it.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * std::int64_t{1000} + now.tv_nsec / 1'000'000;
}

} // namespace

void LaunchOptions::AddTo(CLI::App& commandLine)
{
    commandLine.add_option("--user-dir", userFolder, "Where saves, preferences and logs go")->type_name("DIR");
    const auto isChannel = [](const std::string& name) {
        if (std::ranges::find(Application::channels, name) != Application::channels.end())
            return std::string();
        return fmt::format("name one of {}", fmt::join(Application::channels, ", "));
    };
    commandLine.add_option("--channel", channel, "The distribution channel")
        ->type_name("NAME")
        ->capture_default_str()
        ->check(CLI::Validator(isChannel, ""));
    AddSizeTo(commandLine);
    commandLine.add_option("--seed", seed, "The same seed and inputs give the same game")->type_name("N");
}

void LaunchOptions::AddSizeTo(CLI::App& commandLine)
{
    const auto readSize = [this](const std::string& size) {
        char rest = 0;
        // The last `%c` catches anything after the numbers: `1280x720` reads two values and
        // passes, while `1280x720p` reads three and `1280x` only one.
        const bool isRead = std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
        if (!isRead || std::min(width, height) < 120 || std::max(width, height) > 8192)
            throw CLI::ValidationError("--size", "write it as 1280x720");
    };
    commandLine.add_option_function<std::string>("--size", readSize, "The picture's size")->type_name("WxH");
}

Engine::Setup LaunchOptions::EngineSetup() const
{
    // The default folder is looked up only when none was named, so `--user-dir` also works where
    // SDL finds no folder.
    return {userFolder.empty() ? DefaultUserFolder() : userFolder, seed, MillisecondsSinceBoot(), std::time(nullptr)};
}

void LaunchOptions::InstallServices() const
{
    // No host application runs a desktop build, so the game's bridge answers by itself.
    Application::Get().channel = channel;
    Social::Install(std::make_unique<LocalSocial>());
}
