/*
 * Pushes SDL events into the queue and checks what the game makes of them, with a window that is
 * off screen. Events wait in the queue until they are pumped; touches and keys are read after a
 * game frame has followed. The last test checks instead what opening an address starts outside the
 * program.
 */
#include "desktop/desktop_window.h"
#include "desktop/window_events.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/input.h"
#include "support/test_game.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <utility>

namespace {

class AtTheWindow : public testing::Test {
protected:
    // The event is a copy because SDL takes a pointer it could write through. SDL answers 1 only
    // when the event was queued, not when a filter dropped it.
    static void Send(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    /// `place` is in shares of the window, from its top left.
    static void SendFinger(Uint32 type, SDL_FingerID finger, Vec2 place)
    {
        // SDL_Event is a union whose members all begin with the type, so setting it here sets it
        // for the whole event.
        Send({.tfinger = {.type = type, .fingerId = finger, .x = place.x, .y = place.y}});
    }
    std::vector<Vec2> TouchesNextFrame()
    {
        events.Pump();
        game.Frame();
        std::vector<Vec2> places;
        for (const Touch& touch : Touches::All()) {
            if (touch.phase != TouchPhase::Ended)
                places.push_back(touch.position);
        }
        return places;
    }

    // The events refer to both the window and the game's engine, so they are declared last and go
    // first.
    TestGame game{"{}"};
    DesktopWindow window{{400, 200}, DesktopWindow::Showing::OffScreen};
    WindowEvents events{window, game.GetEngine()};
};

TEST_F(AtTheWindow, FingersMouseAndKeysWorkTogetherUntilTheFocusGoes)
{
    using Places = std::vector<Vec2>;
    SendFinger(SDL_FINGERDOWN, 7, {0.25f, 0.25f});
    SendFinger(SDL_FINGERDOWN, -1, {0.75f, 1});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 100}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LEFT}}});
    // Window events count from the top and touches from the bottom: a quarter of 400 by 200 gives
    // 100, 150. The finger numbered -1 must stay apart from the mouse, which is a touch too.
    EXPECT_EQ(TouchesNextFrame(), (Places{{100, 150}, {300, 0}, {200, 100}}));
    EXPECT_EQ(Keys::Axis("Horizontal"), -1);

    SendFinger(SDL_FINGERUP, 7, {0.25f, 0.25f});
    SendFinger(SDL_FINGERMOTION, -1, {1, 0.5f});
    EXPECT_EQ(TouchesNextFrame(), (Places{{400, 100}, {200, 100}}));

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // No release was sent for the finger, the button or the key, so losing the focus must let go
    // of them.
    EXPECT_EQ(TouchesNextFrame(), Places());
    EXPECT_EQ(Keys::Axis("Horizontal"), 0);
}

TEST_F(AtTheWindow, ClosingItAsksTheGameWhichMayStayOpenOnce)
{
    bool keepOpen = true;
    // The exchange answers true to the first request and false from then on, so only the second
    // one quits.
    Application::Get().CloseEvent.Subscribe(&game, [&](bool& keep) { keep = std::exchange(keepOpen, false); });
    Send({.quit = {.type = SDL_QUIT}});
    events.Pump();
    EXPECT_FALSE(Application::Get().isQuitting);
    Send({.quit = {.type = SDL_QUIT}});
    events.Pump();
    EXPECT_TRUE(Application::Get().isQuitting);
}

TEST_F(AtTheWindow, OnlyAWebAddressGoesToTheBrowser)
{
    const TempFolder programs;
    const std::string opener = programs.Path() + "xdg-open", opened = opener + ".log";
    Files::WriteWhole(opener, "#!/bin/sh\nprintf %s \"$1\" >>\"$0.log\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may overwrite what getenv points to.
    const std::string usualPath = std::getenv("PATH");
    // Only the test's folder is left in PATH, so a real opener cannot be started.
    setenv("PATH", programs.Path().c_str(), true);
    Application::OpenUrl("file:///etc/passwd");
    Application::OpenUrl("https://example.org/?a=$HOME;b");
    setenv("PATH", usualPath.c_str(), true);

    // Waits up to 30 seconds for the script. The shell creates the log before it writes to it, so
    // an empty file does not count yet.
    for (int looks = 0; looks < 3000 && !(Files::Exists(opened) && !Files::Read(opened).empty()); ++looks)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The script adds to its log, so a file address passed on would show here as well. The dollar
    // sign and the semicolon must arrive as they are, not worked on by a shell.
    EXPECT_EQ(Files::Read(opened), "https://example.org/?a=$HOME;b");
    EXPECT_EQ(game.CountLogged("Not a web address"), 1);
}

} // namespace
