// Runs every benchmark in a process of its own, so that none gains from what an earlier one has built and each has its
// own peak of memory. With --window the game is drawn in a real window, at no more than its usual 60 frames a second;
// --size WxH sets the size of its picture.

#include "measured_game.h"

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

/// Prints one benchmark's line of a table that other processes add to.
class RowReporter : public benchmark::ConsoleReporter {
public:
    RowReporter()
        : ConsoleReporter(OO_None)
    {
        name_field_width_ = 58;
        printed_header_ = true;
    }

    bool ReportContext(const Context&) override { return true; }
};

/// The names of the benchmarks that the filter lets through.
std::vector<std::string> ChosenNames(char* program)
{
    const auto setFlag = [&](std::string flag) {
        int count = 2;
        char* arguments[] = {program, flag.data()};
        benchmark::Initialize(&count, arguments);
    };
    std::stringstream listing;
    benchmark::ConsoleReporter lister;
    lister.SetOutputStream(&listing);
    setFlag("--benchmark_list_tests=true");
    benchmark::RunSpecifiedBenchmarks(&lister);
    setFlag("--benchmark_list_tests=false");
    return {std::istream_iterator<std::string>(listing), {}};
}

bool RunAlone(const std::string& name)
{
    if (fork() == 0) {
        RowReporter row;
        benchmark::RunSpecifiedBenchmarks(&row, '^' + name + '$');
        std::exit(0);
    }
    int status = 0;
    return wait(&status) > 0 && status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    bool isListing = false;
    CLI::App commandLine("Measures the shipped game as a player meets it.");
    commandLine.add_flag("--window", MeasuredGame::shown.window, "Shows the game in a window, in real time");
    MeasuredGame::shown.AddSizeTo(commandLine);
    // The listing is this program's own: finding the names turns the library's listing on and off, which would forget
    // that the command line asked for it, and run every benchmark instead.
    commandLine.add_flag("--benchmark_list_tests", isListing, "Lists the benchmarks that the filter lets through");
    commandLine.allow_extras();
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        commandLine.exit(help);
        std::cout << "\nAnd the benchmark library's own flags:\n" << std::flush;
        benchmark::PrintDefaultHelp();
        return 0;
    } catch (const CLI::ParseError& failure) {
        return commandLine.exit(failure);
    }

    std::vector<std::string> rest = commandLine.remaining();
    std::vector<char*> libraryArguments{argv[0]};
    for (std::string& argument : rest)
        libraryArguments.push_back(argument.data());
    int count = static_cast<int>(libraryArguments.size());
    benchmark::Initialize(&count, libraryArguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, libraryArguments.data()))
        return 1;

    const std::vector<std::string> names = ChosenNames(argv[0]);
    if (isListing) {
        for (const std::string& name : names)
            std::cout << name << '\n';
        return 0;
    }
    std::cout << "Each line: the benchmark, the time that passed, the processor's time, repeats, further figures."
              << std::endl;
    const auto passed = std::ranges::count_if(names, RunAlone);
    return passed > 0 && passed == std::ssize(names) ? 0 : 1;
}
