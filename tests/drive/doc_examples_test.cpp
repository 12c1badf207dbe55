// The examples in docs/ are where the next developer starts, so they are played here as they are written.

#include "drive/temp_folder.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace {

/// The first block of code on a page of docs/.
std::string FirstExample(const std::string& page)
{
    const std::string text = Files::Read(Files::ProgramFolder() + "../docs/" + page);
    std::smatch found;
    if (!std::regex_search(text, found, std::regex("\n```\n([\\s\\S]*?\n)```")))
        throw std::runtime_error(page + " has no example");
    return found[1];
}

TEST(DocExamples, TheDriversExampleShowsTheForestWithNothingInTheWay)
{
    const std::string example = FirstExample("driver.md");
    const std::string script = example.substr(example.find('\n') + 1);
    TestGame game;
    std::istringstream lines(script.substr(0, script.rfind("END\n")));
    int shots = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("shot ")) {
            game.Run(line);
            continue;
        }
        // A player sees the forest only once the advice shown while it loads has been closed.
        ++shots;
        EXPECT_EQ(Scenes::ActiveName(), "ForestSummer");
        EXPECT_FALSE(game.IsShown("HelpWindow"));
    }
    EXPECT_EQ(shots, 1);
}

TEST(DocExamples, CommandsRunAsWrittenAndMakeWhatTheySay)
{
    const struct {
        const char* page;
        std::vector<const char*> made;
    } cases[] = {{"graphics.md", {"view.png", "map.png"}}, {"autoplay.md", {}}};
    for (const auto& [page, made] : cases) {
        const TempFolder folder;
        Files::WriteWhole(folder.Path() + "example", FirstExample(page));
        std::filesystem::create_directory_symlink(Files::ProgramFolder(), folder.Path() + "build");
        const std::string command = fmt::format("cd '{}' && bash example >output 2>&1", folder.Path());
        EXPECT_EQ(std::system(command.c_str()), 0) << page << "\n" << Files::Read(folder.Path() + "output");
        for (const char* file : made)
            EXPECT_TRUE(Files::Exists(folder.Path() + file)) << page << ": " << file;
    }
}

} // namespace
