#include "drive/autoplay/bot.h"

#include "drive/driver.h"
#include "engine/system/error.h"
#include "game/player/brain/player_brain.h"
#include "game/player/motion/player_move.h"

#include <fmt/format.h>

namespace Autoplay {

namespace {

constexpr float glance = 0.25f;
/// In seconds. Only a dead end keeps a person from playing for longer.
constexpr float longestWait = 60;

} // namespace

void Bot::TakeControl()
{
    if (mouse && Managers::player->curHealthPercent <= 0)
        Note("death", fmt::format("at level {}", Level()));
    for (float waited = 0; !IsPlaying() || !IsGameShown(); waited += glance) {
        if (waited > longestWait)
            throw Error("the player finds no way on in the scene " + Scenes::ActiveName());
        hands.LetGo();
        CloseWindows();
        driver.Wait(glance);
        mouse = Managers::player ? Managers::player->playerGO : nullptr;
        gameWindow = Scenes::Find("GameWindow", Inactive::Include);
    }
}

bool Bot::IsPlaying() const
{
    return mouse && !Scenes::IsChanging() && Managers::player->curHealthPercent > 0;
}

bool Bot::IsGameShown() const
{
    return gameWindow && gameWindow->IsActive() && Time::Scale() > 0;
}

void Bot::CloseWindows()
{
    // Play leaves the menu in any scene. A window's way out comes before its next page, which the shop's arrows would
    // turn for ever: paging is only for help that cannot be closed before its last page.
    if (hands.Tap("PlayButton"))
        return;
    for (const char* word : {"Haul", "Resume", "Close", "Done", "Next"}) {
        if (hands.TapAny(word))
            return;
    }
}

void Bot::Frame()
{
    driver.Frame();
    if (!IsPlaying())
        throw Interruption();
    if (IsGameShown())
        return;
    const Ref<SceneObject> before = mouse;
    TakeControl();
    if (!before)
        throw Interruption();
}

bool Bot::Await(const Condition& condition, float seconds)
{
    hands.LetGo();
    const double end = Time::Now() + seconds;
    do
        Frame();
    while (!condition() && Time::Now() < end);
    return condition();
}

void Bot::Wait(float seconds)
{
    Await([] { return false; }, seconds);
}

void Bot::Press(std::string_view button)
{
    constexpr int tries = 12;
    // Most buttons that are greyed out come back by themselves in a moment. Those that do not often want the mouse
    // somewhere else: Put down wants level ground, which is seldom more than a pace away.
    constexpr int glancesPerStep = 4;
    Await([] { return !Own<PlayerBrain>().IsCommandExecuting() && Own<PlayerMove>().isJumpHeight; }, 3);
    for (int tried = 0; !hands.Tap(button); ++tried) {
        const bool isGrey = hands.IsGrey(button);
        if (tried == tries)
            GiveUp(isGrey ? "grey button" : "missing button", std::string(button));
        if (isGrey && tried % glancesPerStep == glancesPerStep - 1)
            StepAside(tried / glancesPerStep, button);
        else
            Wait(glance);
    }
}

void Bot::StepAside(int step, std::string_view button)
{
    constexpr float pace = 1.5f;
    constexpr float longest = 2;
    const SceneObject& body = Mouse();
    const Vec3 start = body.Position();
    const Vec3 downhill = ProjectOnPlane(body.Up(), worldUp);
    const Vec3 back = -ProjectOnPlane(body.Forward(), worldUp);
    const Vec3 ways[] = {back, glm::cross(worldUp, back), glm::cross(back, worldUp)};
    const Vec3 way = Length(downhill) > 0.1f ? downhill : ways[step % std::size(ways)];
    const Vec3 goal = start + Normalized(way) * (2 * pace);
    const double end = Time::Now() + longest;
    while (Length(ProjectOnPlane(Mouse().Position() - start, worldUp)) < pace && Time::Now() < end
           && hands.IsGrey(button)) {
        hands.Steer(AxesTowards(Mouse(), goal));
        Frame();
    }
    hands.LetGo();
}

void Bot::PressInWindow(std::string_view opener, std::string_view button)
{
    Press(opener);
    driver.Wait(2 * glance);
    if (!hands.Tap(button))
        GiveUp("missing button", std::string(button));
    Wait(glance);
}

void Bot::Do(std::string_view button, const Condition& isDone)
{
    Press(button);
    if (!Await(isDone, 4))
        GiveUp("press in vain", std::string(button));
}

void Bot::Note(const std::string& kind, const std::string& detail)
{
    const Vec3 place = Mouse().Position();
    diary.Mishap(
        kind,
        fmt::format("{}, in {} at {:.1f} {:.1f} {:.1f}", detail, Scenes::ActiveName(), place.x, place.y, place.z));
}

void Bot::GiveUp(const std::string& kind, const std::string& detail)
{
    if (mouse)
        Note(kind, detail);
    hasGivenUp = true;
    throw Interruption();
}

} // namespace Autoplay
