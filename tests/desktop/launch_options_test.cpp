/*
 * Checks which command lines are taken and the exact words that refuse the others. Each line is
 * parsed by a fresh parser, whose error becomes text; an empty text means the line was taken.
 */
#include "desktop/launch_options.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

namespace {

/// What the command line says of these arguments: nothing when it takes them.
std::string Refusal(const std::string& arguments)
{
    LaunchOptions options;
    CLI::App commandLine;
    options.AddTo(commandLine);
    try {
        commandLine.parse(arguments);
    } catch (const CLI::ParseError& failure) {
        return failure.what();
    }
    return {};
}

TEST(LaunchOptions, RefuseAMisspeltChannelOrSizeAndSayWhatWouldDo)
{
    // Names must match in case, so kelt passes where Kelt does not, and a size needs both its
    // numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"--channel kelt --size 1920x1080", ""},
        {"--channel none", ""},
        {"--channel Kelt", "--channel: name one of overseas, none, qzedu, dorsan, kelt, rumb, qz, qziaa"},
        {"--size 1920", "--size: write it as 1280x720"},
    };
    for (const auto& [arguments, refusal] : cases)
        EXPECT_EQ(Refusal(arguments), refusal) << arguments;
}

} // namespace
