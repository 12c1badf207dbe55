// Runs ./check itself, with the package tools replaced by ones that only note that they were called.

#include "drive/temp_folder.h"
#include "engine/system/files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

TEST(CheckCommand, SaysItsUsageBeforeInstallingAnything)
{
    const struct {
        const char* argument;
        int exitCode;
        const char* usageIn;
    } cases[] = {{"--help", 0, "output"}, {"-h", 0, "output"}, {"lint", 2, "errors"}};
    const TempFolder folder;
    // Each script adds its name to the same file and then fails, so that one file tells whether
    // any of them ran.
    for (const char* tool : {"dpkg-query", "apt-get", "sudo"}) {
        const std::string path = folder.Path() + tool;
        Files::WriteWhole(path, fmt::format("#!/bin/sh\necho {} >>'{}called'\nexit 1\n", tool, folder.Path()));
        // The shell passes over a file in PATH that may not be executed, and would go on to the
        // real tool.
        chmod(path.c_str(), 0755);
    }
    for (const auto& [argument, exitCode, usageIn] : cases) {
        const std::string command = fmt::format("PATH='{0}':\"$PATH\" '{1}../check' {2} >'{0}output' 2>'{0}errors'",
                                                folder.Path(), Files::ProgramFolder(), argument);
        // This is a wait status, not the exit code itself: an exit with 2 comes back as 512 on
        // Linux.
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), exitCode) << argument;
        EXPECT_THAT(Files::Read(folder.Path() + usageIn), testing::StartsWith("usage: ./check ")) << argument;
        // Nothing removes this file between rounds, so a call in one round fails the later ones
        // too.
        EXPECT_FALSE(Files::Exists(folder.Path() + "called")) << argument;
    }
}

} // namespace
