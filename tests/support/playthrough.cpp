/*
 * Drives the game from the menu through scripts, as a player would, and closes the windows that
 * pop up on the way. Scripts run line by line, with windows dealt with before each line and after
 * the last.
 */
#include "support/playthrough.h"

#include "engine/system/error.h"
#include "engine/system/strings.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

Playthrough::Playthrough(Options launchOptions)
    : TestGame(std::move(launchOptions))
{
    EnterGame();
}

void Playthrough::EnterGame()
{
    Run("until-scene Menu\nwait 0.5\ntap PlayButton");
    if (!WaitUntil([] { return Managers::player->playerGO != nullptr; }, 30))
        throw Error("Play led to no game");
    Play("wait 0.6");
}

void Playthrough::ComeBackLater()
{
    Restart();
    EnterGame();
}

void Playthrough::Play(const std::string& script)
{
    for (const std::string_view line : Split(script, '\n')) {
        SitOutWindows();
        // Done before every line, since a newly loaded scene brings its animals back.
        if (const Ref<SceneObject> wildlife = Scenes::Root().FindChild("Wildlife"); wildlife && !withAnimals)
            wildlife->SetActive(false);
        RunThroughWindows(std::string(line));
    }
    SitOutWindows();
}

void Playthrough::RunThroughWindows(const std::string& line)
{
    try {
        Run(line);
    } catch (const Error&) {
        // A window can interrupt a walk, which may simply be started again once it is closed.
        // Other commands are not repeated, and neither is a walk that failed with no window open.
        if (line.find("walk-to") == std::string::npos || !SitOutWindows())
            throw;
        RunThroughWindows(line);
    }
}

bool Playthrough::SitOutWindows()
{
    bool wasAny = false;
    // Closing one window may reveal another, so the loop goes on until none is shown.
    for (; IsShown("ImportantEventsWindow") || IsShown("HelpWindow"); wasAny = true) {
        Wait(0.3f);
        if (IsShown("HelpNext"))
            Run("tap HelpNext");
        else if (IsShown("HelpClose"))
            Run("tap HelpClose");
        else if (IsShown("LoadingClose"))
            Run("tap LoadingClose");
    }
    return wasAny;
}

void Playthrough::Fetch(const std::string& item)
{
    Play("walk-to " + item + "\ntap PickDropButton");
}

void Playthrough::GoIn()
{
    Play("walk-to Holes/Home\ntap TeleportButton\nwait 0.2");
}

void Playthrough::GoOut()
{
    Play("walk-to BurrowExit\ntap TeleportButton\nwait 0.2");
}
