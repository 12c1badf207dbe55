/*
 * Runs the built benchmark program through the shell, once per set of arguments, and matches what
 * it prints. The two listing cases must match from start to end, so exactly one line may come out.
 */
#include "drive/temp_folder.h"
#include "engine/system/files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

TEST(BenchCommandLine, ListsWithoutRunningAndItsHelpNamesItsOwnOptions)
{
    const struct {
        const char* arguments;
        testing::Matcher<std::string> printed;
    } cases[] = {
        {"--benchmark_list_tests=true --benchmark_filter=Save", MatchesRegex("Save/[^\n]*\n")},
        {"--benchmark_list_tests --benchmark_filter=OpenWindow/Map", MatchesRegex("OpenWindow/Map/[^\n]*\n")},
        {"--help", AllOf(HasSubstr("--window"), HasSubstr("--size WxH"), HasSubstr("--benchmark_filter"))},
    };
    const TempFolder folder;
    for (const auto& [arguments, printed] : cases) {
        // The redirection empties the output file on each round, so a match sees one run's text.
        // The arguments stay unquoted for the shell to split.
        const std::string command =
            fmt::format("'{}burrow-bench' {} >'{}output'", Files::ProgramFolder(), arguments, folder.Path());
        EXPECT_EQ(std::system(command.c_str()), 0) << arguments;
        EXPECT_THAT(Files::Read(folder.Path() + "output"), printed) << arguments;
    }
}

} // namespace
