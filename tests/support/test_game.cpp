/*
 * Starts the game for a test in a temporary user folder, with either the shipped data or a scene
 * written in the test. Scene text is passed as files in the launch options, under the path that
 * matches the scene name.
 */
#include "support/test_game.h"

#include "game/core/managers.h"
#include "game/player/player_manager.h"

#include <algorithm>

namespace {

Driver::Options Quiet(Driver::Options options, const std::string& userFolder)
{
    options.userFolder = userFolder;
    // The variable only has to exist; its value is not read.
    options.echoLog = std::getenv("BURROW_LOG") != nullptr;
    return options;
}

Driver::Options Fixture(const std::string& scene, const std::string& templates)
{
    Driver::Options options;
    options.scene = "Fixture";
    options.files = {{"scenes/Fixture.yaml", scene}, {"templates/fixture.yaml", templates}};
    return options;
}

} // namespace

TestGame::TestGame(Options launchOptions)
    : Driver(Quiet(std::move(launchOptions), Path()))
{
    Launch();
}

TestGame::TestGame(const std::string& scene, const std::string& templates)
    : TestGame(Fixture(scene, templates))
{
}

void TestGame::Restart()
{
    Close();
    Launch();
}

SceneObject& TestGame::Mouse()
{
    return *Managers::player->playerGO;
}

int TestGame::CountLogged(std::string_view text) const
{
    // Counts lines, so a text that occurs twice in one line counts once.
    return static_cast<int>(
        std::ranges::count_if(log, [&](const LogLine& line) { return line.message.find(text) != std::string::npos; }));
}
