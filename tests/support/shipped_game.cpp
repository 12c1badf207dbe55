#include "support/shipped_game.h"

#include "engine/system/error.h"

ShippedGame::ShippedGame(std::string sceneName, Options launchOptions)
    : TestGame(std::move(launchOptions))
{
    GoTo(std::move(sceneName));
}

void ShippedGame::GoTo(std::string sceneName)
{
    scene = std::move(sceneName);
    // The first scene may ask for the next one as it starts, and the later request would win.
    Frame();
    Scenes::Load(scene);
    Frame();
    if (Scenes::ActiveName() != scene)
        throw Error("the scene " + scene + " did not load");
    Frame();
}

void ShippedGame::Restart()
{
    TestGame::Restart();
    GoTo(scene);
}
